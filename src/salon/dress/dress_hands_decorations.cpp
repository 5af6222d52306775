// What the paws wear. Stickers and bangles are pictures on their slots; tattoos stay sprites, which can be moved,
// turned and resized, on a layer that goes along with the paw.

#include "salon/dress/dress_hands.h"

#include <algorithm>
#include <span>

#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kTattooSlot = "tatooCollision";
/// The middle of the back of a paw, from its origin.
constexpr Vec2 kTattooSpot{0.f, 240.f};
constexpr float kLargestTattooScale = 1.2f;
constexpr int kTattooZ = 10;
constexpr int kSparkleZ = 40;

} // namespace

Vec2 P023::Place::worldPosition() const {
    return paw->getSlotWorldPosition(slot);
}

P023::Place& P023::nextNail() {
    if (!std::ranges::all_of(m_nails, &Place::isTaken)) {
        while (m_nailCursor < m_nails.size() && m_nails[m_nailCursor].isTaken) {
            ++m_nailCursor;
        }
        m_nailCursor %= m_nails.size();
    }
    // Hands out the nail under the cursor and moves one on, wrapping at the end: with ten nails, 9
    // is followed by 0. Once all nails are taken this alone picks the place, so new stickers
    // replace old ones in turn.
    return m_nails[std::exchange(m_nailCursor, (m_nailCursor + 1) % m_nails.size())];
}

void P023::putOn(KZSprite* clone, Place& place, float seconds) {
    // Marked at take-off rather than on landing, so that a quick second tap already sees this
    // place as taken.
    place.isTaken = true;
    const auto onLanded = [this, clone, &place] {
        sparkleAt(place.worldPosition());
        Common::sound.play("common:correct");
        place.paw->setSlotTexture(place.slot, clone->getTexture());
    };
    // A dragged copy still follows its icon, which is about to travel home; it must let go before
    // it flies to the slot.
    clone->followNode(nullptr);
    clone->runAction(sequence(moveTo(seconds, getSceneLayout()->convertToNodeSpace(place.worldPosition())),
                              call(onLanded), removeSelf()));
}

void P023::sparkleAt(Vec2 world) {
    KZLayerJson* layout = getSceneLayout();
    KZUtils::playParticle("particles/change.plist", layout, kSparkleZ, true, false, layout->convertToNodeSpace(world));
}

// Tattoos

Vec2 P023::tattooSpot(std::size_t paw) const {
    // The offset is added in world units, so it does not turn or scale with the paw.
    return m_paws[paw]->getPositionWorld() + kTattooSpot;
}

bool P023::isPointWorldInTatooPolygon(const KZSkeletonAnimation* paw, Vec2 world) {
    return paw->slotPolygonContains(kTattooSlot, paw->convertToNodeSpace(world));
}

bool P023::dropTattoo(KZSprite* tattoo) {
    // Where both paws cover the point, the first one gets the tattoo.
    for (std::size_t paw = 0; paw < m_paws.size(); ++paw) {
        if (isPointWorldInTatooPolygon(m_paws[paw], tattoo->getPositionWorld())) {
            downTatto(paw, tattoo);
            return true;
        }
    }
    return false;
}

void P023::downTatto(std::size_t paw, KZSprite* tattoo) {
    Common::sound.play("common:correct");
    // Holds the sprite while it has no parent, since the old parent's reference may be the last
    // one.
    const RefPtr<KZSprite> alive = tattoo;
    const Vec2 world = tattoo->getPositionWorld();
    tattoo->followNode(nullptr);
    tattoo->removeFromParent(false);
    m_tattooLayers[paw]->addChild(tattoo, kTattooZ, "tattoo");
    // The new layer has its own origin, so the world position is put back to keep the tattoo from
    // jumping.
    tattoo->setPositionWorld(world);

    tattoo->noClickMoveEffect();
    tattoo->setMoveAble(true);
    tattoo->setRotateAble(true, false);
    tattoo->setZoomAble(true, false);
    tattoo->setZoomMaxScale(kLargestTattooScale);
    // A later release runs the same drop test again, so a tattoo dragged across moves to the other
    // paw's layer, and one let go off both paws is removed.
    tattoo->setOnTouchEnded([this, tattoo](Node*, KZTouchEvent*) { onTatooTouchEnded(tattoo); });
}

void P023::onTatooTouchEnded(KZSprite* tattoo) {
    if (!dropTattoo(tattoo)) {
        Common::sound.play("common:003");
        tattoo->removeFromParent();
    }
}

void P023::updateTatoos() {
    for (std::size_t paw = 0; paw < m_paws.size(); ++paw) {
        KZLayer* layer = m_tattooLayers[paw];
        const Vec2 skin = m_paws[paw]->getSlotPosition(kTattooSlot);
        // Moves the layer by what the slot has moved since the last run: from (100, 200) to (103,
        // 198) is a step of (3, -2). Working with differences keeps the offset the layer already
        // had.
        layer->setPosition(layer->getPosition() + skin - layer->getSavedPosition());
        layer->setSavedPosition(skin);
    }
}

// Clearing

void P023::onTypeClearClick(Category category) {
    Common::sound.play("P015:002");
    const auto clear = [](std::span<Place> places) {
        for (Place& place : places) {
            place.paw->clearSlotTexture(place.slot);
            place.isTaken = false;
        }
    };
    switch (category) {
    case Category::Stickers:
        clear(m_nails);
        // Refilling starts again at the first nail.
        m_nailCursor = 0;
        break;
    case Category::Bangles:
        clear(m_wrists);
        break;
    case Category::Tattoos:
        for (KZLayer* layer : m_tattooLayers) {
            // The layers are null before the paws are added and again after the picture is taken.
            if (layer) {
                layer->removeAllChildren();
            }
        }
        break;
    }
}

} // namespace ravok
