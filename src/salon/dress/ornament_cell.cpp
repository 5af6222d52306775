/*
 * Lets ornaments be dropped freely on the pet's head. A dragged icon leaves a faint copy in its
 * place, and a drop on the head makes a separate sprite on a layer that is bound to a bone of the
 * pet. From then on that sprite handles its own touches, and `onFreeTouchEnded` keeps or removes
 * it by the same head test that admitted it. `m_ornaments` is changed together with the layer's
 * children.
 */
#include "salon/dress/ornament_cell.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "salon/dress/dress_step.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// The ornament layer's origin is between the eyes, where a tapped ornament would blindfold the pet.
constexpr Vec2 kBrowOffset{0.f, 150.f};
// Ornaments never land quite alike, so that two of a kind do not hide each other.
constexpr int kScatterPoints = 20;
constexpr int kScatterDegrees = 15;

constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 1.2f;
constexpr std::uint8_t kLeftBehindOpacity = 100;
constexpr int kParticleZ = 10;

constexpr const char* kHeadPolygons[] = {"waterbox15", "waterbox16", "waterbox17", "waterbox18"};

float randomSign() {
    return KZUtils::randomInt(2) == 0 ? 1.f : -1.f;
}

float randomBelow(int limit) {
    return static_cast<float>(KZUtils::randomInt(limit));
}

} // namespace

P021Cell* P021Cell::createCell(DressStep* step, const DressCategory& category) {
    return createWithInit<P021Cell>(step, category);
}

bool P021Cell::init(DressStep* step, const DressCategory& category) {
    // Found before the base class starts, as `getMovePos` dereferences it. `m_pet`, in turn, is
    // used only after `BaseCell::init` has succeeded.
    m_ornamentLayer = MFGet::child<KZLayer>("collision", "roleLayer", step->getLayout());
    // Turning with the head keeps a bow on its ear when the pet tilts its head for the picture.
    return m_ornamentLayer && BaseCell::init(step, category) &&
           m_pet->bindNodeToBone(m_ornamentLayer, "core", {}, true);
}

Vec2 P021Cell::getMovePos() const {
    return m_ornamentLayer->getPositionWorld() + kBrowOffset;
}

void P021Cell::dragItem(KZSprite* icon) {
    auto* leftBehind = static_cast<KZSprite*>(icon->cloneToNode(icon->getParent(), KZBase::kSameZOrder, false, false));
    leftBehind->setOpacity(kLeftBehindOpacity);
    // Kept on the icon so that `dragEndDefaultHandle` can find the copy and remove it; that method
    // relies on the drag having begun here.
    icon->setUserRef(leftBehind);
    BaseCell::dragItem(icon);
}

void P021Cell::dragEndDefaultHandle(KZSprite* icon) {
    static_cast<KZSprite*>(icon->getUserRef())->removeFromParent();
    icon->setUserRef(nullptr);
    BaseCell::dragEndDefaultHandle(icon);
}

bool P021Cell::checkCollision(const KZSprite& sprite) const {
    // The slot polygons are tested in the pet's own space, so the point is converted first. A hit
    // in one of the four is enough.
    const Vec2 point = sprite.getPositionInNode(m_pet);
    return std::ranges::any_of(kHeadPolygons,
                               [&](const char* slot) { return m_pet->slotPolygonContains(slot, point); });
}

void P021Cell::changeFreeDress(const KZSprite& copy) {
    KZSprite* ornament = KZSprite::create(copy.getSpriteFileName());
    if (!ornament) {
        return;
    }
    const Vec2 scatter{randomBelow(kScatterPoints), randomBelow(kScatterPoints)};
    // One sign serves both axes: draws of 12 and 5 with a minus shift the ornament by (-12, -5),
    // not by (-12, 5).
    ornament->setPosition(copy.getPositionInNode(m_ornamentLayer) + scatter * randomSign());
    // Drawn in a statement of its own, which fixes the sequence of the two random calls; the
    // operands of one product may be evaluated in either order.
    const float degrees = randomBelow(kScatterDegrees);
    ornament->setRotation(degrees * randomSign());
    ornament->setMoveAble(true);
    ornament->setRotateAble(true, false);
    ornament->setZoomAble(true, false);
    ornament->setZoomMinScale(kMinZoom);
    ornament->setZoomMaxScale(kMaxZoom);
    ornament->noClickMoveEffect();
    ornament->setOnTouchEnded([this, ornament](Node*, KZTouchEvent*) { onFreeTouchEnded(ornament); });
    m_ornamentLayer->addChild(ornament);
    m_ornaments.push_back(ornament);
    MFParticle::add(GameUtil::getInstance()->m_particleCompleteStep, m_ornamentLayer, kParticleZ,
                    ornament->getPosition());
}

void P021Cell::onFreeTouchEnded(KZSprite* ornament) {
    if (checkCollision(*ornament)) {
        Common::sound.play("common:correct");
        return;
    }
    Common::sound.play("common:003");
    // Out of the list first, so that `getOrnaments` and `clearHandle` do not meet this sprite once
    // it is gone.
    std::erase(m_ornaments, ornament);
    ornament->removeFromParent();
}

void P021Cell::clearHandle() {
    // The exchange empties `m_ornaments` before the first sprite is removed, so the member holds
    // no pointer to a removed one.
    for (KZSprite* ornament : std::exchange(m_ornaments, {})) {
        ornament->removeFromParent();
    }
}

} // namespace ravok
