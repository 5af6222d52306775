/*
 * Plays particle effects read from plist files and follows them through simulated time by particle
 * count, pixels and log entries. Relative paths resolve in the fixtures directory that the
 * fixture's constructor sets as the assets, while files that a test rewrites live in its data
 * directory.
 */
#include "platform/files/file_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/particle_effect.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace ravok {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};

class Particles : public GameTest {
protected:
    Particles() : GameTest({.assetsDir = fixturesDir()}) {}
};

TEST_F(Particles, AOneShotEmitsFliesAndLeavesAfterItsLastParticle) {
    // The reference keeps the system usable after it has removed itself from the scene.
    const RefPtr<ParticleSystem> puff = addToScene(ParticleSystem::create("particles/puff.plist"));
    bool left = false;
    puff->setPosition(100.f, 100.f);
    puff->setAutoRemoveOnFinish(true);
    puff->setOnExitCallback([&] { left = true; });
    advanceFrames();
    EXPECT_EQ(puff->getParticleCount(), 5);

    advance(0.75f);
    EXPECT_FALSE(puff->isEmitting());
    EXPECT_NEAR(puff->getParticleCount(), 15, 1);
    EXPECT_EQ(pixelAt({250.f, 100.f}), Color4{});
    EXPECT_EQ(pixelAt({262.f, 100.f}).rgb(), kBlack);
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);

    // Emission had ended by 0.75 seconds, yet the node stays past 1.35 and leaves before about
    // 1.55, since removal waits for the last particle to die.
    advance(0.6f);
    EXPECT_FALSE(left);
    advance(0.2f);
    EXPECT_TRUE(left);
}

TEST_F(Particles, AnEndlessEffectKeepsToItsLimitStopsAndRestarts) {
    ParticleSystem* ink = addToScene(ParticleSystem::create("particles/ink.plist"));
    advance(5.f);
    EXPECT_EQ(ink->getParticleCount(), 10);
    ink->stopSystem();
    // Stopping only ends emission; the 10 living particles have to run out before the system
    // counts as finished.
    EXPECT_FALSE(ink->isFinished());
    advance(2.1f);
    EXPECT_TRUE(ink->isFinished());
    ink->resetSystem();
    advanceFrames();
    EXPECT_EQ(ink->getParticleCount(), 10);
}

TEST_F(Particles, FreeParticlesStayBehindAndRelativeOnesMoveWithTheParent) {
    for (const auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Relative}) {
        Node* tool = addToScene(Node::create());
        tool->setPosition(100.f, 100.f);
        ParticleSystem* ink = ParticleSystem::create("particles/ink.plist");
        ink->setPositionType(type);
        tool->addChild(ink);
        advanceFrames(2);
        // The effect has reached its limit of 10 by now, so no new particle is born at 400 to blur
        // the result: red there can only have moved with the parent.
        tool->setPosition(400.f, 100.f);
        advanceFrames();

        const bool free = type == ParticleSystem::PositionType::Free;
        EXPECT_EQ(pixelAt({100.f, 100.f}) == kRed, free);
        EXPECT_EQ(pixelAt({400.f, 100.f}) == kRed, !free);
        tool->removeFromParent();
    }
}

TEST_F(Particles, AFileIsParsedOnceUntilItChangesAndABadOneGivesNull) {
    FileSystem& files = FileSystem::instance();
    const std::string file = dataDir() + "effect.plist";
    ASSERT_TRUE(files.copy("particles/ink.plist", file));
    const auto effect = ParticleEffect::load(file);
    ASSERT_TRUE(effect);
    EXPECT_EQ(ParticleEffect::load(file), effect);
    EXPECT_FALSE(ParticleSystem::create(file)) << "its picture is not beside the copy";

    for (const char* text : {"<plist><dict><key>life</key>", "<plist><dict/></plist>"}) {
        // Each write replaces a file whose effect was loaded before, so null also shows that the
        // old effect is not served again. The first text is cut short, the second is well formed
        // but empty.
        files.write(file, text);
        EXPECT_FALSE(ParticleEffect::load(file));
    }
    EXPECT_FALSE(ParticleSystem::create("particles/absent.plist"));
    // The two bad texts make the errors; the absent picture and the absent plist make the missing
    // entries.
    EXPECT_EQ(logged(LogLevel::Error).size(), 2u);
    EXPECT_EQ(logged(LogLevel::Missing).size(), 2u);
}

} // namespace
} // namespace ravok
