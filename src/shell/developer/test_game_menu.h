#pragma once

#include "shell/state/game_number.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {

/// A developer's list of every scene, which jumps to the one tapped. Nothing in the game opens it.
class TestGameMenu : public KZLayer {
public:
    /// Opens the menu over the running scene.
    static void show();

    bool init() override;

private:
    void onMenuItemClick(GameNumber number);
    void onMenuItemBackClick();
};

} // namespace ravok
