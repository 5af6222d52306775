/*
 * Builds the names of paw skeletons, nail slots and nail pictures, and carries a pair of paws
 * between scenes. `handOver` takes a reference on each paw and `receive` gives it back, so each
 * hand-over needs exactly one `receive`.
 */
#include "salon/state/paws.h"

#include "games/common/stand_in.h"
#include "platform/core/strings.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kRaccoon = 3;

char letterOf(PawSide side) {
    return side == PawSide::Left ? 'L' : 'R';
}

} // namespace

KZSkeletonAnimation* Paws::create(int pet, PawSide side) {
    KZSkeletonAnimation* paw = KZSkeletonAnimation::createWithFile(
        strFormat("game/skeleton/p010/hand_%c/pet%02d_%c", letterOf(side), pet, letterOf(side)));
    // A paw that failed to load skips the loop and is returned as null.
    for (int nail = 1; paw && nail <= nailCount(pet); ++nail) {
        paw->setSlotTexture(nailSlot(pet, side, nail), nailImage(pet, side, nail, NailState::Finished));
    }
    return paw;
}

void Paws::replaceStandIn(Node& standIn, KZSkeletonAnimation& paw) {
    // Qualified because the member of the same name hides the free function.
    ravok::replaceStandIn(&standIn, &paw);
    paw.playAnimation("aniIdle", true);
    paw.update(0.f);
}

int Paws::nailCount(int pet) {
    return pet == kRaccoon ? 5 : 4;
}

std::string Paws::nailSlot(int pet, PawSide side, int nail) {
    return strFormat("pet%02d_%c_%d", pet, letterOf(side), nail);
}

std::string Paws::nailImage(int pet, PawSide side, int nail, NailState state) {
    // The side is in lower case here, unlike in the slot names: pet 3, left, nail 2, `Cut` gives
    // "pet03_l2_2.png".
    return strFormat("game/P010_manicure/nail/pet%02d_%c%d_%d.png", pet, side == PawSide::Left ? 'l' : 'r', nail,
                     static_cast<int>(state));
}

std::string Paws::layoutName(PawSide side) {
    return strFormat("hand_%c", letterOf(side));
}

void* Paws::handOver(const Pair& paws) {
    const auto& [left, right] = paws;
    left->retain();
    right->retain();
    right->setUserData(left.get());
    return right.get();
}

Paws::Pair Paws::receive(void* userData) {
    auto* right = static_cast<KZSkeletonAnimation*>(userData);
    // The pair takes its own references first, so the `release` below cannot destroy a paw.
    // `userData` must not be null.
    const Pair paws{static_cast<KZSkeletonAnimation*>(right->getUserData()), right};
    right->setUserData(nullptr);
    for (KZSkeletonAnimation* paw : paws) {
        paw->removeFromParent();
        paw->release();
    }
    return paws;
}

} // namespace ravok
