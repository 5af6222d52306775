#include "play/player.h"
#include "play/tactic.h"
#include "shell/scene/p_base.h"

namespace ravok {
namespace {

/// Presses the start button, closing the info dialog first if it is in the way.
class TitleTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        player.step("start");
        if (!player.tap(look::named(scene.getParent(), "close"))) {
            player.tap(look::named(&scene, "start"));
        }
    }
};

const TacticFor<TitleTactic> s_tactic(GameNumber::Title);

} // namespace
} // namespace ravok
