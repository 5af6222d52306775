#pragma once

#include "shell/api/host_callbacks.h"
#include "shell/state/game_number.h"
#include "support/fake_host.h"
#include "support/test_game.h"

namespace ravok {

class PBase;

/// The whole game, started through its C interface by a `FakeHost`, off screen and on the test clock.
///
///     HostedGame game;
///     game.launch();                                    // The splash, the movie and the title follow by themselves,
///     PBase* bath = game.openScene(GameNumber::Bath);   // unless a scene is asked for.
class HostedGame : public TestGame {
public:
    explicit HostedGame(const TestGameOptions& options = {});
    ~HostedGame();

    FakeHost& host() { return m_host; }

    /// Set the host's replies and the store first. Throws when the library refuses to start.
    void launch();

    /// The base layer of the running scene; null on the splash, movie and loading screens and during a fade.
    PBase* currentScene() const;
    /// `GameNumber::None` when `currentScene` is null.
    GameNumber currentGameNumber() const;
    /// Steps until that scene has faded in; null if it does not come in time.
    PBase* waitForScene(GameNumber number, float timeoutSeconds = 30.f);
    /// Launches if need be, and goes to the scene by way of the loading screen, skipping the splash and the movie.
    PBase* openScene(GameNumber number, void* userData = nullptr);

private:
    FakeHost m_host{dataDir()};
    HostCallbacks m_callbacks{m_host};
    bool m_isLaunched = false;
};

} // namespace ravok
