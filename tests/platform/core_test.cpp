/*
 * Checks the base types by themselves, without a game around them: the lifetime of counted
 * objects, transforms, random numbers and text helpers. Probe is the counted object of the
 * lifetime tests; it reports its own destruction, so they can look at what holds at that very
 * moment.
 */
#include "platform/core/affine.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/strings.h"

#include <gtest/gtest.h>

#include <functional>

namespace ravok {
namespace {

struct Probe : Ref {
    std::function<void()> onDestroy;

    // Lets a test choose whether creation succeeds; on failure createWithInit gives a null
    // pointer.
    bool init(bool succeeds) { return succeeds; }
    ~Probe() override {
        if (onDestroy) {
            onDestroy();
        }
    }
};

TEST(Ref, LivesUntilThePoolAndTheLastOwnerLetGo) {
    const WeakPtr<Probe> weak = createWithInit<Probe>(true);
    // Until here only the pool holds the object. Once it is drained, this owner is the last.
    RefPtr<Probe> owner = weak.lock();
    drainAutoreleasePool();
    EXPECT_NE(weak.get(), nullptr);
    owner.reset();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(createWithInit<Probe>(false), nullptr);
}

TEST(Ref, IsGoneForWeakHandlesAndSafeToRetainInsideItsDestructor) {
    auto owner = makeRef<Probe>();
    int destroyed = 0;
    owner->onDestroy = [&destroyed, self = owner.get(), weak = WeakPtr<Probe>(owner)] {
        // Inside the destructor the count goes up and down to zero again. That must not destroy
        // the object a second time, which the counter below would show.
        const RefPtr<Probe> keepAlive = self;
        EXPECT_EQ(weak.get(), nullptr);
        ++destroyed;
    };
    owner.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Affine, InverseUndoesATransformAndSurvivesScaleZero) {
    const Affine transform = Affine::translation({5.f, -3.f}) * Affine::rotation(0.7f) * Affine::scaling(2.f, -0.5f);
    EXPECT_LT(transform.inverse().apply(transform.apply(Vec2{11.f, 7.f})).distance({11.f, 7.f}), 1e-4f);
    // A scale of zero has no inverse; all that is asked is a finite number in place of a division
    // by zero.
    EXPECT_TRUE(std::isfinite(Affine::scaling(0.f, 0.f).inverse().apply(Vec2{1.f, 1.f}).x));
}

TEST(Random, APinnedSeedOutlastsReseeding) {
    Random::pinSeed(7);
    const float first = Random::unit();
    Random::pinSeed(7);
    // With a pinned seed this must change nothing, so the same first number comes again.
    Random::reseedFromClock();
    EXPECT_EQ(Random::unit(), first);
}

TEST(Strings, KeepEmptyFieldsAndLongTexts) {
    EXPECT_EQ(split("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(strFormat("%s!", std::string(5000, 'x').c_str()).size(), 5001u);
    // A number too large for an int gives the fallback, not a clipped value. The float parser
    // skips the leading blank and stops at the unit.
    EXPECT_EQ(parseInt("99999999999", -1), -1);
    EXPECT_EQ(parseFloat(" 1.5px"), 1.5f);
}

} // namespace
} // namespace ravok
