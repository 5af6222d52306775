#pragma once

#include <array>
#include <string>

namespace ravok {

/// The offer of a room game, which the salon shows as an item that can be tapped.
class RimGameTriggerRef {
public:
    static constexpr int kNoOffer = -1;

    int getTag() const { return m_tag; }
    /// How often the offer has been made.
    int getRef() const { return m_ref; }
    /// Whether the offer stands.
    bool getTrigger() const { return m_trigger; }

    /// Makes the offer unless it stands already, and answers its tag.
    int offer();
    /// Answers the tag of the offer that stood, or `kNoOffer`.
    int withdraw();

private:
    int m_tag = 1;
    int m_ref = 0;
    bool m_trigger = false;
};

/// Offers the dressing-table game once one work place has seen three games, and takes it back three games later.
class P14TriggerManager {
public:
    static constexpr const char* m_enterKey = "P014_enter";
    static constexpr const char* m_filePath = "game/P032_main/items/";

    /// The item's name in the salon's scroll layer.
    static std::string getTriggerNodeName(int triggerTag);
    /// The item's picture: tidy (`normal`) or asking to be played.
    static std::string getTriggerNodeFile(int triggerTag, bool normal);

    /// Counts a game started at that work place (0 for a room game).
    void playGame(int areaTag);
    /// The tag of the offer, making it when it is due; -1 when there is none.
    int getTriggerTag();
    /// Withdraws the offer and counts afresh; answers its tag, or -1 when none stood.
    int getLastTriggerTag();

private:
    struct AreaRef {
        int areaTag = 0;
        int ref = 0;
    };

    RimGameTriggerRef m_offer;
    std::array<AreaRef, 4> m_areaRefs{{{1}, {2}, {3}, {4}}};
    int m_unRefTag = 0; ///< Games started while the offer stands.
};

/// Offers the room-cleaning game after five care games, and takes it back five games later.
/// The operations mean what they do in `P14TriggerManager`.
class P15TriggerManager {
public:
    static constexpr const char* m_enterKey = "P015_enter";
    static constexpr const char* m_filePath = P14TriggerManager::m_filePath;

    static std::string getTriggerNodeName(int triggerTag);
    static std::string getTriggerNodeFile(int triggerTag, bool normal);

    void playGame(int gameTag);
    int getTriggerTag();
    int getLastTriggerTag();

private:
    RimGameTriggerRef m_offer;
    int m_ref = 0;      ///< Care games started while no offer stands.
    int m_unRefTag = 0; ///< Games started while the offer stands.
};

} // namespace ravok
