#include "games/head/face/wipe_step.h"

#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kShrunkScale = 0.05f;

constexpr float kFlickSeconds = 0.8f;
constexpr Vec2 kFlickOffset{100.f, -700.f};
constexpr float kFlickHeight = 400.f;

} // namespace

bool P004S4::init(P004* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_towel = DraggedTool(m_layout->getSubLayer("towelLayer"));
    m_clock = MFGet::child<KZSkeletonAnimation>("tool", "clock", m_layout);
    if (!m_towel || !m_clock) {
        return false;
    }
    m_clock->setCompleteListener([this](int /*track*/, int /*loops*/) { onClockComplete(); });
    m_clock->setVisible(false);
    return true;
}

void P004S4::stepEnter() {
    HeadStepOf::stepEnter();
    m_clock->setVisible(true);
    m_clock->playAnimation("aniRun");
    Common::sound.play("common:clock");
}

void P004S4::onClockComplete() {
    m_clock->setVisible(false);
    initTipArrows();
    bringIn(m_towel, "towelIn",
            {.touchAble = std::bind_front(&P004S4::onTowelTouchAble, this),
             .willMoveTo = std::bind_front(&P004S4::onTowelWillMoveTo, this),
             .touchEnded = std::bind_front(&P004S4::onTowelTouchEnded, this)});
}

// The arrows

void P004S4::initTipArrows() {
    for (KZSprite* dab : m_scene->getPastes()) {
        addTipArrow(dab, false);
    }
    for (KZSprite* slice : m_scene->getCucumbers()) {
        addTipArrow(slice, true);
    }
}

void P004S4::addTipArrow(KZSprite* sprite, bool isCucumber) {
    Target& target = m_targets.emplace_back();
    target.sprite = sprite;
    target.isCucumber = isCucumber;
    target.createArrow(m_componentLayer2, sprite);
}

void P004S4::beforeTipRefresh() {
    for (Target& target : m_targets) {
        target.needsTip = !target.hit;
    }
}

// The towel

bool P004S4::onTowelTouchAble(Node* /*node*/, KZTouchEvent* event) {
    m_towel.grab(event->touch);
    beginTip(m_targets);
    return true;
}

bool P004S4::onTowelWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    const Rect towel = m_towel.getCollisionRect();
    for (Target& target : m_targets) {
        collisionHandle(towel, target);
    }
    return true;
}

void P004S4::onTowelTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    dropTip();
    m_towel.putBack();
}

void P004S4::collisionHandle(const Rect& towel, Target& target) {
    if (target.hit || !towel.contains(target.sprite->getPositionWorld())) {
        return;
    }
    Common::sound.play("P004:dry");
    target.hit = true;
    if (target.arrow.get() == getMarkArrow()) {
        dropTip();
        beginTip(m_targets);
    }
    if (target.isCucumber) {
        Common::sound.play("P004:002");
    }
    Action* leave = target.isCucumber ? jumpBy(kFlickSeconds, kFlickOffset, kFlickHeight, 1)
                                      : scaleTo(kShrinkSeconds, kShrunkScale);
    target.sprite->runAction(sequence(leave, hide(), call([this] {
                                          ++m_wipedCount;
                                          endHandle();
                                      })));
}

void P004S4::endHandle() {
    if (m_wipedCount < m_targets.size()) {
        return;
    }
    m_pet->openEye(true);
    m_towel.disable();
    for (const char* rider : {"eye_L", "eye_R", "face"}) {
        m_pet->removeBindNode(m_layout->getSubNode(rider));
    }
    celebrate("particles/complete_end.plist", "common:complete_end");
    m_towel.flyOut(DraggedTool::Exit::Vertical, [this] { stepExit(true); });
}

} // namespace ravok
