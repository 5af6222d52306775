/*
 * Lays a slice of cucumber on a bare eye as soon as the dragged one passes over it, without
 * waiting for the release. The dragged slice never stays there: addCuke puts a new sprite on the
 * eye's layer, then hides the dragged one, returns it to its saved place and plays it out.
 * checkEnd brings it in again for the other eye or, when both are covered, ends the step.
 */
#include "games/head/face/cucumber_step.h"

#include <algorithm>

#include "framework/pet/pet.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

/// The slice rides a little above the finger.
constexpr Vec2 kGripOffset{0.f, -20.f};
constexpr float kGrabSeconds = 0.2f;

constexpr float kGlideSeconds = 0.5f;
constexpr float kLiftedScale = 1.1f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinDegrees = 540.f;
constexpr float kLaidScale = 0.8f;
constexpr float kAdmireSeconds = 1.5f;

/// A z-order that puts a new child over the closed eye that the layer already holds.
int aboveChildrenOf(const Node& layer) {
    // Children at 0 and 3 give 4, and an empty layer gives 1.
    int top = 0;
    for (const RefPtr<Node>& child : layer.getChildren()) {
        top = std::max(top, child->getLocalZOrder());
    }
    return top + 1;
}

} // namespace

bool P004S3::init(P004* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    for (Eye& eye : m_eyes) {
        eye.layer = m_layout->getSubLayer(eye.layerName);
        if (!eye.layer) {
            return false;
        }
        m_pet->bindNodeToBone(eye.layer, eye.bone);
    }
    m_cucumber = DraggedTool(m_layout->getSubSprite("cuke"), {});
    m_cucumber.setGripOffset(kGripOffset);
    return static_cast<bool>(m_cucumber);
}

void P004S3::stepEnter() {
    HeadStepOf::stepEnter();
    bringIn(m_cucumber, "cukeIn",
            {.touchAble = std::bind_front(&P004S3::onCukeTouchAble, this),
             .willMoveTo = std::bind_front(&P004S3::onCukeWillMoveTo, this),
             .touchEnded = std::bind_front(&P004S3::onCukeTouchEnded, this)});
}

bool P004S3::onCukeTouchAble(Node* node, KZTouchEvent* event) {
    // A glide left over from an earlier grab would pull against the new one.
    node->stopAllActions();
    node->runAction(moveTo(kGrabSeconds, m_cucumber.positionUnder(event->touch)));
    Common::sound.play("common:click");
    return true;
}

bool P004S3::onCukeWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    checkCollision();
    return true;
}

void P004S3::onCukeTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    m_cucumber.putBack();
}

void P004S3::checkCollision() {
    const Vec2 slice = m_cucumber.base()->getPositionWorld();
    const auto eye = std::ranges::find_if(
        m_eyes, [&](const Eye& each) { return !each.covered && petPolygonContains(each.polygon, slice); });
    if (eye != m_eyes.end()) {
        addCuke(*eye);
    }
}

void P004S3::addCuke(Eye& eye) {
    // Set before anything else, so that further moves over this eye add no second slice. It also
    // holds if the sprite can't be created, and the step can still end.
    eye.covered = true;
    if (KZSprite* slice = KZSprite::create("game/P004_face/cuke.png")) {
        eye.layer->addChild(slice, aboveChildrenOf(*eye.layer));
        slice->setPositionFromNode(m_cucumber.node());
        // The slice grows a little while gliding to the middle for half a second, then makes one
        // and a half turns as it shrinks to 0.8. The sound follows after a second in all.
        slice->runAction(sequence(
            spawn(moveTo(kGlideSeconds, eye.layer->getContentSize().centre()), scaleTo(kGlideSeconds, kLiftedScale)),
            spawn(rotateBy(kSpinSeconds, kSpinDegrees), scaleTo(kSpinSeconds, kLaidScale)),
            call([] { Common::sound.play("P004:cuke"); })));
        m_scene->addCucumber(slice);
    }

    // Dragging stays off until checkEnd has played the slice in again, so it can't be grabbed
    // while the timelines move it.
    m_cucumber.disable();
    // After a quick flick it is still gliding to the finger, which would carry it off the plate.
    m_cucumber.node()->stopAllActions();
    m_cucumber.node()->setVisible(false);
    m_cucumber.base()->restoreSavedPosition();
    playTimeline(m_layout, "cukeOut", [this] { checkEnd(); });
}

void P004S3::checkEnd() {
    // Shown again only after the way out has been played, so the child doesn't see the used slice
    // jump back.
    m_cucumber.node()->setVisible(true);
    if (std::ranges::all_of(m_eyes, &Eye::covered)) {
        exitAfter(kAdmireSeconds);
    } else {
        playTimeline(m_layout, "cukeIn", [this] { m_cucumber.base()->setEnabled(true, true); });
    }
}

} // namespace ravok
