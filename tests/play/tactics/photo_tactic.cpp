/*
 * Plays the photo scene, either as a game of its own or when it lies over another scene; both ways
 * go through playPhotoOver. Until the name step is reached, it turns through the frames once and
 * then presses next. In the name step it writes a name with the pens as soon as writing is
 * possible, and presses next when that can be tapped.
 */
#include "play/tactics/photo_tactic.h"

#include "play/player.h"
#include "play/tactic.h"
#include "salon/photo/frame_step.h"
#include "salon/photo/name_step.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

void chooseFrame(Player& player, P033& photo) {
    // The frame is chosen in one move only. Each later move that still finds this step goes
    // straight to the next button.
    if (player.hasSeenStep("frame")) {
        player.tapNext(photo);
        return;
    }
    player.wait(0.4f);
    player.step("frame");
    Node* arrow = player.choose(look::withPrefix(&photo, "button_"));
    // Taps the same arrow 0 to 3 times, so the first frame is sometimes kept.
    for (int turns = player.choose(4); turns > 0; --turns) {
        player.tap(arrow);
    }
}

/// "Mia", a letter to a stroke, in fractions of the name plate.
const std::vector<std::vector<Vec2>> kName = {
    {{0.2f, 0.2f}, {0.24f, 0.8f}, {0.32f, 0.4f}, {0.39f, 0.82f}, {0.44f, 0.2f}},
    {{0.53f, 0.58f}, {0.53f, 0.2f}},
    {{0.75f, 0.55f}, {0.66f, 0.58f}, {0.62f, 0.35f}, {0.67f, 0.2f}, {0.74f, 0.3f}, {0.75f, 0.58f}, {0.78f, 0.2f}},
};

void writeName(Player& player, P033& photo, const P033S2& step) {
    player.step("name");
    // A next button that takes the tap ends the move before anything more is written.
    if (player.tapNext(photo)) {
        return;
    }
    const Rect plate = look::bounds(look::named(&photo, "whitebar"));
    const auto onPlate = [&](Vec2 at) {
        // On a plate 400 wide and 100 high, the fraction {0.2, 0.8} lands 80 across and 80 up from
        // the origin.
        return plate.origin + Vec2{at.x * plate.size.width, at.y * plate.size.height};
    };
    for (const std::vector<Vec2>& stroke : kName) {
        Node* pen = player.choose(look::withPrefix(&photo, "pen_"));
        for (int taps = 1 + player.choose(2); taps > 0; --taps) {
            player.tap(look::bounds(pen).centre() + Vec2{0.f, 60.f});
        }
        // Writing may be blocked for a while after the pen is tapped, and a stroke begun then
        // could be lost. The wait is limited to 2 seconds.
        player.waitUntil([&] { return step.canWrite(); }, 2.f);
        player.press(onPlate(stroke.front()));
        for (const Vec2 point : stroke) {
            player.moveTo(onPlate(point));
        }
        player.release();
    }
    player.shot("name written");
}

class PhotoTactic : public Tactic {
    void move(Player& player, PBase& scene) override { playPhotoOver(player, scene); }
};

const TacticFor<PhotoTactic> s_tactic(GameNumber::TakePhoto);

} // namespace

bool playPhotoOver(Player& player, PBase& scene) {
    P033* photo = look::first<P033>(&scene);
    if (!photo) {
        return false;
    }
    const auto* nameStep = dynamic_cast<P033S2*>(photo->getCurrentStep());
    if (!nameStep) {
        chooseFrame(player, *photo);
    } else if (nameStep->canWrite()) {
        writeName(player, *photo, *nameStep);
    } else if (!look::named(photo, "black_bar") && !player.hasSeenStep("photo saved")) {
        player.wait(1.2f);
        player.step("photo saved");
    }
    // True means that the photo scene is there, even if this move did nothing.
    return true;
}

} // namespace ravok
