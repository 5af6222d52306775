#pragma once

#include "shell/state/game_number.h"

#include <functional>
#include <memory>
#include <vector>

namespace ravok {

class PBase;
class Player;

/// How the player gets through one scene. A new one is made each time its scene appears.
///
/// A tactic has no script. Each `move` looks at the scene, names what it finds with `Player::step`, makes one gesture
/// and returns; when nothing can be touched yet it just returns. That way it can take over a scene in any state.
///
///     class WashHeadTactic : public Tactic { void move(Player& player, PBase& scene) override; };
///     const TacticFor<WashHeadTactic> s_tactic(GameNumber::WashHead);
class Tactic {
public:
    virtual ~Tactic() = default;

    virtual void move(Player& player, PBase& scene) = 0;

    /// Null for a scene that has none.
    static std::unique_ptr<Tactic> create(GameNumber scene);
    static std::vector<GameNumber> knownScenes();

protected:
    using Factory = std::function<std::unique_ptr<Tactic>()>;

    template <class T>
    friend struct TacticFor;
    static void add(GameNumber scene, Factory factory);
};

/// Registers `T` as the tactic of a scene.
template <class T>
struct TacticFor {
    explicit TacticFor(GameNumber scene) {
        Tactic::add(scene, [] { return std::make_unique<T>(); });
    }
};

} // namespace ravok
