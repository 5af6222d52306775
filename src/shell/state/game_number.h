#pragma once

namespace ravok {

/// The number by which a scene is reached. The salon's game tags are the same numbers.
enum class GameNumber : int {
    None = 0,
    // The care games, which pets ask for.
    WashHead = 1,
    HairStyle,
    Eyes,
    Face,
    Teeth,
    Bath,
    Fleas,
    Massage,
    Manicure,
    Mud,
    Heal,
    Fish,
    // The room games, which the salon offers now and then.
    DressingTable = 13,
    CleanRoom,
    DressHead = 15,
    DressBody,
    DressHands,
    Title = 18,
    MainSalon,
    TakePhoto,
    Album,
};

} // namespace ravok
