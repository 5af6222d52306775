#pragma once

#include "shell/state/game_number.h"

namespace ravok {

/// The games that pets ask for.
constexpr bool isCareGame(GameNumber number) {
    return number >= GameNumber::WashHead && number <= GameNumber::Fish;
}

/// The games that the salon itself offers.
constexpr bool isRoomGame(GameNumber number) {
    return number == GameNumber::DressingTable || number == GameNumber::CleanRoom;
}

/// A care game that a pet can ask for.
class GameData {
public:
    GameData() = default;
    GameData(int tag, int areaTag) : m_tag(tag), m_areaTag(areaTag) {}

    static constexpr GameNumber tagToGameNumber(int tag) { return static_cast<GameNumber>(tag); }
    static constexpr int gameNumberToTag(GameNumber number) { return static_cast<int>(number); }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The work place, 1 to 4, whose group holds the game.
    int getAreaTag() const { return m_areaTag; }
    void setAreaTag(int areaTag) { m_areaTag = areaTag; }
    /// How often the game has been started from its work place.
    int getRef() const { return m_ref; }
    void setRef(int ref) { m_ref = ref; }
    GameData& addRef(int count) {
        m_ref += count;
        return *this;
    }

private:
    int m_tag = 0;
    int m_areaTag = 0;
    int m_ref = 0;
};

} // namespace ravok
