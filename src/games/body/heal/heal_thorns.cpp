// The first phase: the thorns come out.

#include <numeric>
#include <utility>

#include "framework/nodes/mf_node.h"
#include "games/body/heal/heal_scene.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kWoundPlaces = 5;
constexpr int kWoundZ = 10;
constexpr int kThornZ = 9;
constexpr int kPulledThornZ = 1;
constexpr int kHurtTrack = 1;
constexpr float kHurtMixSeconds = 0.3f;

constexpr Vec2 kThornOffset{-2.f, 5.f};
/// A point of the thorn's picture that lies on the way out.
constexpr Vec2 kThornAxis{16.5f, 53.f};
constexpr float kThornTouchMargin = 10.f;

// A thorn follows the finger by kPullGive / (how far it is out + kPullStiffness).
constexpr float kPullGive = 10.f;
// Keeps the divisor above zero and sets the first resistance: close to the start a thorn moves by
// nearly 10 / 20, half of the finger's step.
constexpr float kPullStiffness = 20.f;
constexpr float kOutDistance = 25.f;
constexpr float kStretchPerPoint = 0.3f / 22.f;
constexpr float kSnapBackSeconds = 0.1f;
constexpr float kRelaxSeconds = 0.2f;

constexpr float kTipGripShare = 2.f / 3.f;
// Twice the axis, (33, 106), so the finger shows the way the thorn has to go.
constexpr Vec2 kTipPull = kThornAxis * 2.f;
constexpr float kTipPullSeconds = 1.f;

} // namespace

bool P012::initPullthorns() {
    m_woundImagePrefix = strFormat("game/P012_heal/wound/pet%02d_0", GameUtil::getInstance()->getGamePetTag());
    if (!addPaw(PawSide::Left) || !addPaw(PawSide::Right)) {
        return false;
    }
    // Copied once both paws have their wounds, so it holds all four. m_thornWounds shrinks as the
    // thorns come out.
    m_uncoveredWounds = m_thornWounds;
    return true;
}

bool P012::addPaw(PawSide side) {
    Node* standIn = MFGet::child("hand", Paws::layoutName(side), getSceneLayout());
    KZSkeletonAnimation* paw = Paws::create(GameUtil::getInstance()->getGamePetTag(), side);
    if (!standIn || !paw) {
        return false;
    }
    Paws::replaceStandIn(*standIn, *paw);
    paw->setAnimationMix({"aniIdle", "aniHurt"}, kHurtMixSeconds);
    // The hurt animation plays once on its own track; when it ends the paw goes back to idling.
    // Ends on other tracks are ignored.
    paw->setEndListener([paw](int track) {
        if (track == kHurtTrack) {
            paw->playAnimation("aniIdle", true);
        }
    });
    m_paws.push_back(paw);

    // Shuffling the numbers 1 to 5 and taking the first two gives each paw two different places.
    // If a left paw draws 3 and 5, its bones are wound_l3 and wound_l5.
    std::array<int, kWoundPlaces> places{};
    std::iota(places.begin(), places.end(), 1);
    Random::shuffle(places);
    const auto bone = [side](int place) { return strFormat("wound_%c%d", side == PawSide::Left ? 'l' : 'r', place); };
    return addWound(*paw, bone(places[0])) && addWound(*paw, bone(places[1]));
}

bool P012::addWound(KZSkeletonAnimation& paw, const std::string& bone) {
    KZSprite* sprite = KZSprite::create(m_woundImagePrefix + "1.png");
    KZSprite* thorn = KZSprite::create("game/P012_heal/thorn.png");
    if (!sprite || !thorn) {
        return false;
    }
    // The list's length is the next free slot, which holds only while wounds are being added and
    // none has been erased. The array never moves its elements, so the pointers kept in the lists
    // and handlers stay good.
    Wound& wound = m_wounds[m_thornWounds.size()];
    wound = {.paw = &paw, .sprite = sprite, .thorn = thorn};
    m_thornWounds.push_back(&wound);

    sprite->setPosition(paw.getBonePosition(bone));
    paw.addChild(sprite, kWoundZ);
    paw.bindNodeToBone(sprite, bone);

    // Anchored at its lower left corner, from which kThornOffset and kThornAxis are measured.
    thorn->setAnchorPoint({});
    thorn->setPosition(sprite->getPosition() + kThornOffset);
    paw.addChild(thorn, kThornZ);
    thorn->followNode(sprite, kThornOffset);

    const Size size = thorn->getContentSize();
    // Widens the touch area by the margin on each side: a picture 30 points wide can be touched
    // over 50.
    thorn->setCustomizeTouchRect({-kThornTouchMargin, -kThornTouchMargin, size.width + 2.f * kThornTouchMargin,
                                  size.height + 2.f * kThornTouchMargin},
                                 true);
    // Measured in the world, as the finger's steps are, so a turned paw is allowed for. The
    // handler below keeps this value for good.
    const Vec2 pullDirection = thorn->convertToWorldSpace(kThornAxis) - thorn->getPositionWorld();
    thorn->noClickMoveEffect();
    thorn->setOnTouchAble([this, &wound](Node*, KZTouchEvent*) { return onThornTouchAble(wound); });
    thorn->setOnWillMoveTo([this, &wound, pullDirection](Node*, KZTouchEvent* event) {
        onThornWillMoveTo(wound, *event, pullDirection);
        return false;
    });
    thorn->setOnTouchEnded([this, &wound](Node*, KZTouchEvent*) { onThornTouchEnded(wound); });
    return true;
}

// Pulling

bool P012::onThornTouchAble(Wound& wound) {
    // Down from the moment a thorn comes out until it has landed, so thorns are pulled one at a
    // time.
    if (!m_thornTouchAllowed) {
        return false;
    }
    hideTipFinger();
    stopActionByTag(kIdleHintTag);
    // The paws hold still during a pull, because the thorn's way out is measured from a fixed
    // starting point.
    for (KZSkeletonAnimation* paw : m_paws) {
        paw->pauseAllAnimation();
    }
    // It may still be snapping back from the last pull.
    wound.sprite->stopAllActions();
    wound.sprite->setScale(1.f);
    wound.thorn->stopAllActions();
    // While it followed the wound, the thorn could not be moved on its own.
    wound.thorn->followNode(nullptr);
    wound.thorn->setPosition(wound.sprite->getPosition() + kThornOffset);
    // The zero point for the pull distance, and the place the thorn snaps back to.
    wound.thorn->saveCurrentPosition();
    return true;
}

void P012::onThornWillMoveTo(Wound& wound, const KZTouchEvent& event, Vec2 pullDirection) {
    KZSprite* thorn = wound.thorn;
    // Only the part of the finger's step along the way out counts. With a direction of (3, 4) and
    // a step of (5, 0) the factor is 15 / 25, which leaves (1.8, 2.4).
    const Vec2 pull = pullDirection * (pullDirection.dot(event.stepWorld) / pullDirection.lengthSquared());
    const Vec2 wanted = thorn->getPosition() + pull - thorn->getSavedPosition();
    // The thorn may slide back towards its start but not past it into the paw.
    if (pullDirection.dot(wanted) <= 0.f) {
        return;
    }
    // The further out, the harder it pulls: at a wanted distance of 20 the thorn takes 10 / 40, a
    // quarter of the step.
    thorn->setPosition(thorn->getPosition() + pull * (kPullGive / (wanted.length() + kPullStiffness)));

    const float distance = thorn->getPosition().distance(thorn->getSavedPosition());
    // The wound's skin stretches with the thorn, by 0.15 at a distance of 11, multiplied by the
    // slope of the pull.
    wound.sprite->setScale(1.f, 1.f + distance * kStretchPerPoint * pullDirection.y / pullDirection.x);
    if (distance > kOutDistance) {
        pullOut(wound, event.touch);
    }
}

void P012::onThornTouchEnded(Wound& wound) {
    tipThornLater(kLaterHintSeconds);
    // Waits for the snap back to end. Following again or moving the paw any sooner would disturb
    // the thorn's way to its saved position.
    const auto wince = [&wound] {
        wound.paw->resumeAllAnimation();
        wound.paw->playAnimation("aniHurt", false, kHurtTrack);
        wound.thorn->followNode(wound.sprite, kThornOffset);
    };
    wound.thorn->runAction(
        sequence(easeElasticOut(moveTo(kSnapBackSeconds, wound.thorn->getSavedPosition())), call(wince)));
    wound.sprite->runAction(easeElasticOut(scaleTo(kRelaxSeconds, 1.f)));
    // The other paws have no thorn on its way back and can move again at once.
    for (KZSkeletonAnimation* paw : m_paws) {
        if (paw != wound.paw) {
            paw->resumeAllAnimation();
        }
    }
}

void P012::pullOut(Wound& wound, const Touch& touch) {
    m_thornTouchAllowed = false;
    // Off the list before the thorn pointer is cleared, because the hint reads the thorn of
    // whichever wound it picks from there.
    std::erase(m_thornWounds, &wound);
    for (KZSkeletonAnimation* paw : m_paws) {
        paw->resumeAllAnimation();
    }

    KZSprite* thorn = std::exchange(wound.thorn, nullptr);
    thorn->cancelThisTouch(touch);
    thorn->setEnabled(false, false);
    // The flight spins the thorn, and it should turn about its middle and not its corner.
    KZUtils::setNodeAnchorPoint(thorn, kAnchorCentre);
    moveToParent(thorn, this, kPulledThornZ);
    // Comes after the change of parent, since the target is in the scene's space. The tag lets
    // flyIntoBucket stop the slide.
    thorn->runAction(moveTo(kToFingerSeconds, convertToNodeSpace(touch.location)), kToFingerTag);
    Common::sound.play("P012:thorn");
    throwInBucket(thorn, [this] { onThornThrownAway(); });

    // Undone before the cross-fade, or the new picture would come in stretched.
    wound.sprite->setScale(1.f);
    crossFade(*wound.sprite, m_woundImagePrefix + "2.png");
    Common::sound.play("common:correct");
    playEffectOn(wound.sprite, "particles/change.plist");
}

void P012::onThornThrownAway() {
    // Runs after the landing. The thorn left the list in pullOut, so an empty list means that all
    // four are out.
    if (m_thornWounds.empty()) {
        initSalve();
    } else {
        tipThornLater(kLaterHintSeconds);
    }
    m_thornTouchAllowed = true;
}

// The hint

void P012::tipThornLater(float seconds) {
    hintLater(kIdleHintTag, seconds, [this] { tipRandomThorn(); });
}

void P012::tipRandomThorn() {
    // The empty list is tested first, so no finger is fetched and nothing is picked when no thorn
    // is left.
    if (KZSkeletonAnimation* finger = m_thornWounds.empty() ? nullptr : replaceTipFinger()) {
        tipThorn(finger, *Random::pick(m_thornWounds));
    }
}

void P012::tipThorn(KZSkeletonAnimation* finger, const Wound& wound) {
    // Two thirds of the way across and up the picture from its anchored corner: for a size of 30
    // by 60 that is (20, 40).
    const Vec2 grip = wound.thorn->getPositionWorld() + wound.thorn->getContentSize().toVec2() * kTipGripShare;
    finger->setPosition(grip + GameUtil::getInstance()->m_fingerOffset);
    // A touch on any thorn hides the finger and so ends this round before the thorn can be gone.
    finger->runAction(sequence(pressAndDrag(finger, moveBy(kTipPullSeconds, kTipPull)),
                               call([finger, &wound] { tipThorn(finger, wound); })));
}

} // namespace ravok
