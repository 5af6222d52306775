#pragma once

#include "platform/audio/audio_engine.h"
#include "platform/scene/scene.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "shell/scene/p_base.h"
#include "support/hosted_game.h"
#include "toolkit/utils/kz_utils.h"

#include <gmock/gmock.h>

namespace ravok {

/// A scene with nothing but what the scene base brings, which counts the calls of its hooks.
class BareScene : public PBase {
public:
    explicit BareScene(GameNumber number) : m_number(number) {}

    static BareScene* create(GameNumber number) {
        BareScene* scene = autoreleased<BareScene>(number);
        return scene->init() ? scene : nullptr;
    }

    GameNumber getGameNumber() const override { return m_number; }
    void doGameFinish() override { ++finishes; }
    void nextCallback() override { ++nextClicks; }

    int finishes = 0;
    int nextClicks = 0;

private:
    GameNumber m_number;
};

/// The real library under a fake host. The numbers that the shell itself leads to are sure to have a scene.
class ShellTest : public ::testing::Test, public HostedGame {
protected:
    explicit ShellTest(const TestGameOptions& options = {}) : HostedGame(options) {
        ensureScene<GameNumber::WashHead>();
        ensureScene<GameNumber::Title>();
        ensureScene<GameNumber::MainSalon>();
    }

    /// Launches, and shows a bare scene in place of the splash.
    BareScene* showBareScene(GameNumber number) {
        if (!KZUtils::isStarted()) {
            launch();
        }
        BareScene* layer = BareScene::create(number);
        showScene(Scene::createWith(layer));
        return layer;
    }

    /// The loading screen, once it has faded in.
    Loading* loadingScreen() const {
        return scene()->getChildrenCount() > 0 ? dynamic_cast<Loading*>(scene()->getChildren().front().get()) : nullptr;
    }
    /// Where the switch that has just been asked for leads; `None` if there is none.
    GameNumber destination() {
        const bool isLoading = advanceUntil([this] { return loadingScreen() != nullptr; }, 1.f);
        return isLoading ? loadingScreen()->getTargetGameNumber() : GameNumber::None;
    }

    static std::vector<std::string> sounding() { return AudioEngine::instance().getActiveFiles(); }

private:
    template <GameNumber Number>
    static void ensureScene() {
        static const PLoader s_loader(
            Number, [](void*) -> Node* { return BareScene::create(Number); }, nullptr);
    }
};

} // namespace ravok
