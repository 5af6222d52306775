#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ravok {

/// What a scene is called in analytics events, each of which carries that name as its value.
class SceneMessage {
public:
    SceneMessage(int index, std::string gameName) : m_index(index), m_gameName(std::move(gameName)) {}

    /// The game's tag.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const std::string& getGameName() const { return m_gameName; }
    void setGameName(std::string name) { m_gameName = std::move(name); }

protected:
    void sendIfAmong(std::initializer_list<std::string_view> names, const std::string& name) const;

private:
    int m_index;
    std::string m_gameName;
};

/// The analytics events of one game.
struct GameMessage : SceneMessage {
    using SceneMessage::SceneMessage;

    static constexpr const char* m_gameInFree = "gameIn_free";
    static constexpr const char* m_gameBackFree = "gameBack_free";
    static constexpr const char* m_gameFinishFree = "gameFinish_free";
    static constexpr const char* m_gameInPay = "gameIn_pay";
    static constexpr const char* m_gameBackPay = "gameBack_pay";
    static constexpr const char* m_gameFinishPay = "gameFinish_pay";

    /// Any name but those above is ignored.
    void sendMessage(const std::string& name) const;
};

/// The same for a dress-up scene.
struct DressMessage : SceneMessage {
    using SceneMessage::SceneMessage;

    static constexpr const char* m_gameInDress = "gameIn_dress";
    static constexpr const char* m_gameBackDress = "gameback_dress";
    static constexpr const char* m_gameFinishDress = "gamefinish_dress";

    void sendMessage(const std::string& name) const;
};

struct PhotoMessage {
    static constexpr const char* m_gameBackPhoto = "gameback_photo";
    static constexpr const char* m_gameFinishPhoto = "gamefinish_photo";
};

} // namespace ravok
