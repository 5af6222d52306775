#pragma once

#include <string>

namespace ravok {

/// The analytics events of one game. Each carries the game's name as its value.
struct GameMessage {
    static constexpr const char* m_gameInFree = "gameIn_free";
    static constexpr const char* m_gameBackFree = "gameBack_free";
    static constexpr const char* m_gameFinishFree = "gameFinish_free";
    static constexpr const char* m_gameInPay = "gameIn_pay";
    static constexpr const char* m_gameBackPay = "gameBack_pay";
    static constexpr const char* m_gameFinishPay = "gameFinish_pay";

    /// Any name but those above is ignored.
    void sendMessage(const std::string& name) const;

    int index = 0;
    std::string gameName;
};

/// The same for a dress-up scene.
struct DressMessage {
    static constexpr const char* m_gameInDress = "gameIn_dress";
    static constexpr const char* m_gameBackDress = "gameback_dress";
    static constexpr const char* m_gameFinishDress = "gamefinish_dress";

    void sendMessage(const std::string& name) const;

    int index = 0;
    std::string gameName;
};

struct PhotoMessage {
    static constexpr const char* m_gameBackPhoto = "gameback_photo";
    static constexpr const char* m_gameFinishPhoto = "gamefinish_photo";
};

} // namespace ravok
