// The mud lies hidden on each paw in overlapping spots, which the brush brings out.

#include "framework/nodes/mf_node.h"
#include "games/body/mud/mud_scene.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr float kBrushReach = 40.f;
constexpr int kEnoughPercent = 90;
constexpr float kSpotScale = 0.8f;
constexpr float kSettleSeconds = 0.6f;
constexpr float kDrySeconds = 0.5f;

// Visibility is the record of what has been brushed: `showMud` makes a spot visible, and it drops
// out of this list from then on.
std::vector<Node*> hiddenSpots(const Node& mudLayer) {
    std::vector<Node*> spots;
    for (Node* spot : mudLayer.getChildren()) {
        if (!spot->isVisible()) {
            spots.push_back(spot);
        }
    }
    return spots;
}

} // namespace

void P011::initBrush() {
    // The brush can be grabbed only after both timelines, first the role's and then the brush's
    // own.
    const auto onBrushIn = [this] {
        m_task = Task::Brushing;
        m_brush.arm({.touchAble = std::bind_front(&P011::onBrushTouchAble, this),
                     .moving = std::bind_front(&P011::onBrushMoving, this),
                     .touchEnded = std::bind_front(&P011::onBrushTouchEnded, this)});
        playShakeTip(m_brush.node());
    };
    playTimeline(getSceneLayout(), "roleIn", [this, onBrushIn] {
        Common::sound.play("common:movein");
        playTimeline(getSceneLayout(), "brushIn", onBrushIn, getEdgeOffset());
    });
}

bool P011::onBrushTouchAble(Node* brush, KZTouchEvent* event) {
    m_brush.grab(event->touch);
    stopShakeTip(brush);
    pointAtBareFur();
    return true;
}

void P011::pointAtBareFur() {
    // A paw without a mud layer is finished, so the arrow goes to the first paw that still has
    // one.
    const auto paw = std::ranges::find_if(m_paws, [](const Paw& each) { return each.mudLayer != nullptr; });
    if (paw == m_paws.end()) {
        return;
    }
    if (const std::vector<Node*> spots = hiddenSpots(*paw->mudLayer); !spots.empty()) {
        // Takes the middle of the list: of five hidden spots the third, of four also the third.
        showTipArrow(spots[spots.size() / 2]);
    }
}

void P011::onBrushMoving(Node* /*brush*/, KZTouchEvent* /*event*/) {
    const Vec2 tip = m_brush.getShotPoint();
    for (Paw& paw : m_paws) {
        if (paw.mudLayer && paw.mudLayer->getContentRectInWorld().contains(tip)) {
            spreadMud(paw, tip);
            // One move paints one paw at most, the first whose mud layer contains the tip.
            return;
        }
    }
}

void P011::onBrushTouchEnded(Node* brush, KZTouchEvent* /*event*/) {
    m_brush.putBack();
    stopShakeTip(brush); // After a quick tap it has not yet straightened.
    hideTipArrows();
}

void P011::spreadMud(Paw& paw, Vec2 tip) {
    for (Node* spot : hiddenSpots(*paw.mudLayer)) {
        if (MFNode::world_pos(spot).distance(tip) <= kBrushReach) {
            Common::sound.play("P011:scrub");
            ++paw.spotsShown;
            showMud(spot);
            hideTipArrows();
        }
    }
    // Whole numbers avoid rounding. With 20 spots, 17 give 1700 against 1800 and the brushing goes
    // on, while 18 give 1800 and the paw is done. A layer without spots is done at once.
    if (paw.spotsShown * 100 < kEnoughPercent * paw.mudLayer->getChildrenCount()) {
        return;
    }
    // Clearing the pointer makes `onBrushMoving` skip this paw, so it is completed only once. The
    // layer itself lives on in the delayed call, which fades it out.
    KZLayer* mudLayer = std::exchange(paw.mudLayer, nullptr);
    // The spots still missing come up by themselves, so the paw is fully covered before the shell
    // replaces the mud.
    std::ranges::for_each(hiddenSpots(*mudLayer), showMud);
    runActionDelay(kSettleSeconds, [this, &paw, mudLayer] { completeOneHand(paw, mudLayer); });
}

void P011::showMud(Node* spot) {
    spot->setScale(0.f);
    spot->setOpacity(0);
    spot->setVisible(true);
    spot->runAction(spawn(fadeIn(kFadeSeconds), scaleTo(kFadeSeconds, kSpotScale)));
}

void P011::completeOneHand(Paw& paw, KZLayer* mudLayer) {
    paw.shell->setVisible(true);
    paw.shell->runAction(fadeIn(kFadeSeconds));
    mudLayer->runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
    // Counts finished paws; `completeBrush` sets it back to zero and the shells are counted with
    // it afterwards.
    if (++m_pawsDone < m_paws.size()) {
        return;
    }
    m_task = Task::None;
    m_brush.dartOff(getVisibleRect());
    dryMud();
}

void P011::dryMud() {
    m_clock->setOpacity(0);
    m_clock->setVisible(true);
    m_clock->runAction(fadeIn(kQuickFadeSeconds));
    m_clock->playAnimation("aniRun");
    m_clock->update(0.f);
    Common::sound.play("common:clock");
    m_clock->setEndListener([this](int) {
        runActionDelay(kDrySeconds, [this] { completeBrush(); });
        // The member is cleared because the clock removes itself after the fade, and a pointer
        // kept here would dangle.
        std::exchange(m_clock, nullptr)->runAction(sequence(fadeOut(kQuickFadeSeconds), removeSelf()));
    });
}

} // namespace ravok
