#pragma once

#include <array>
#include <string>

#include "platform/core/ref.h"

namespace ravok {

class KZSkeletonAnimation;
class Node;

enum class PawSide { Left, Right };
enum class NailState { Long = 1, Cut, Finished };

/// The skeletons of a pet's two front paws: their names, and their way from the manicure to the hands dress-up.
/// Pets and nails count from 1.
class Paws {
public:
    /// The left paw, then the right one.
    using Pair = std::array<RefPtr<KZSkeletonAnimation>, 2>;
    static constexpr std::array<PawSide, 2> kSides{PawSide::Left, PawSide::Right};

    /// With finished nails. Null when it cannot be loaded.
    static KZSkeletonAnimation* create(int pet, PawSide side);
    /// Puts the paw, idling, in the place of a layout's stand-in, which is removed.
    static void replaceStandIn(Node& standIn, KZSkeletonAnimation& paw);

    static int nailCount(int pet);
    static std::string nailSlot(int pet, PawSide side, int nail);
    static std::string nailImage(int pet, PawSide side, int nail, NailState state);
    /// "hand_L" or "hand_R": the layout node that says where the paw goes.
    static std::string layoutName(PawSide side);

    /// Makes the user data for the hands dress-up: the right paw, whose own user data is the left one. It keeps both
    /// alive across the loading screen, until it is given to `receive`, once.
    static void* handOver(const Pair& paws);
    static Pair receive(void* userData);
};

} // namespace ravok
