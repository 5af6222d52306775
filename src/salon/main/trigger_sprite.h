#pragma once

#include "shell/state/game_number.h"

namespace ravok {

class KZSprite;

/// The thing in the room that stands for a room game: the dressing table or the cleaning things.
class TriggerSprite {
public:
    TriggerSprite(KZSprite& sprite, int tag, GameNumber game, bool now)
        : m_sprite(&sprite), m_tag(tag), m_gameNumber(game), m_now(now) {}

    KZSprite* getSprite() const { return m_sprite; }
    GameNumber getGameNumber() const { return m_gameNumber; }
    /// True when its game is on offer; false when the child has just played it.
    bool getNow() const { return m_now; }

    /// Shows it tidy and still (`normal`), or in a mess and throbbing.
    void loadSpriteTexture(bool normal) const;

private:
    KZSprite* m_sprite;
    int m_tag;
    GameNumber m_gameNumber;
    bool m_now;
};

} // namespace ravok
