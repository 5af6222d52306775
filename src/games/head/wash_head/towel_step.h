#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/head/common/head_step.h"
#include "games/head/wash_head/wash_head_game.h"

namespace ravok {

/// Drying: each rub of the towel takes a tenth of the water out of the patch of fur beneath it.
class P001S3 : public HeadStepOf<P001> {
public:
    bool init(P001* scene, int stepTag) override;
    void stepEnter() override;
    void beforeTipRefresh() override;

private:
    enum class Fur { Wet, Drying, Dry };
    struct Target : TipArrow {
        std::string slotName;
        int initialOpacity = 0;
        Fur fur = Fur::Wet;
    };

    void initTarget();
    void updateFollowPosition();
    void tipUpdate();

    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    bool onToolWillMoveTo(Node* node, KZTouchEvent* event);
    void onToolTouchEnded(Node* node, KZTouchEvent* event);

    /// The part of the slot's picture that the towel must touch, in the world.
    Rect getCollision(const std::string& slot) const;
    /// Whether the diagonal of the towel's world rectangle crosses the edge of one of the pet's polygons.
    bool isInCollisionBox(const std::string& box, const Rect& towel) const;
    void wipe(Target& target);
    void playdryParticle();
    void endHandle();

    DraggedTool m_towel;
    std::vector<Target> m_targets;
    std::int64_t m_lastDripMs = 0;
    std::int64_t m_lastWipeMs = 0;
};

} // namespace ravok
