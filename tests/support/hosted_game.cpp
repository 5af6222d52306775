/*
 * Starts the game through its C interface with the folders and window size that the base class has
 * set up, then steps frames until the wanted scene is on stage. `openScene` launches on first use
 * and goes through `Loading`, and the other scene methods all rest on `currentScene`.
 */
#include "support/hosted_game.h"

#include <stdexcept>

#include "platform/files/file_system.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "shell/loading/loading.h"
#include "shell/scene/p_base.h"

namespace ravok {

HostedGame::HostedGame(const TestGameOptions& options) : TestGame(options) {}

HostedGame::~HostedGame() {
    // This body runs before the members and the base class go, so the host callbacks and the data
    // folder still exist while the game stops.
    ravok_stop();
}

void HostedGame::launch() {
    // The config takes a bare `c_str()` pointer, so this string needs a name that lives through
    // the call to `ravok_start`.
    const std::string assets = FileSystem::instance().assetRoot();
    const Size window = Director::instance().getFrameSize();
    const RavokConfig config{.assets_folder = assets.c_str(),
                             .data_folder = dataDir().c_str(),
                             .width = static_cast<int>(window.width),
                             .height = static_cast<int>(window.height),
                             .host = m_callbacks.get()};
    if (const RavokStatus status = ravok_start(&config); status != RAVOK_OK) {
        throw std::runtime_error("the game did not start from " + assets + ": status " + std::to_string(status));
    }
    m_isLaunched = true;
}

PBase* HostedGame::currentScene() const {
    // A first child that is not a `PBase` gives null too, through the cast below.
    const bool hasLayer = scene() && scene()->getChildrenCount() > 0 && !Director::instance().isChangingScene();
    return hasLayer ? dynamic_cast<PBase*>(scene()->getChildren().front().get()) : nullptr;
}

GameNumber HostedGame::currentGameNumber() const {
    return currentScene() ? currentScene()->getGameNumber() : GameNumber::None;
}

PBase* HostedGame::waitForScene(GameNumber number, float timeoutSeconds) {
    return advanceUntil([&] { return currentGameNumber() == number; }, timeoutSeconds) ? currentScene() : nullptr;
}

PBase* HostedGame::openScene(GameNumber number, void* userData) {
    if (!m_isLaunched) {
        launch();
    }
    return Loading::gotoScene(number, userData) ? waitForScene(number) : nullptr;
}

} // namespace ravok
