#include "games/head/face/face_game.h"

#include "framework/pet/pet.h"
#include "play/player.h"
#include "play/tactic.h"

namespace ravok {
namespace {

constexpr float kStirRadius = 120.f;
constexpr int kStirStepDegrees = 20;
constexpr int kStirsPerGo = 5;
constexpr float kRowHeight = 52.f;
/// The face layer reaches a little beyond the face.
constexpr float kFaceMargin = 45.f;

class FaceTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P004&>(scene);
        if (Node* stick = look::named(&game, "stick"); look::canTouch(stick)) {
            stir(player, stick);
        } else if (Node* dish = look::named(&game, "plaster_00"); look::canTouch(dish)) {
            player.step("dish");
            player.grab(dish);
            player.moveTo(look::position(dish) + Vec2{60.f, 120.f});
            player.shot("carrying paste");
            // Some children lift the finger early, and some do the whole mask in one go.
            for (int passes = 1 + 2 * player.choose(2); passes > 0; --passes) {
                spread(player, game);
            }
        } else if (look::canTouch(look::named(&game, "face"))) {
            player.step("dab");
            player.tap(game.getPet()->getBoneWorldPosition("muzzle"));
            player.press(game.getPet()->getBoneWorldPosition("brows"));
            spread(player, game);
        } else if (Node* slice = look::named(&game, "cuke"); look::canTouch(slice)) {
            player.step("cucumber");
            player.grab(slice);
            player.carryTo(slice, look::position(look::named(&game, player.choose(2) ? "eye_L" : "eye_R")));
        } else if (Node* towel = look::named(&game, "towelLayer"); look::canTouch(towel)) {
            wipe(player, game, towel);
        } else if (look::named(&game, "clock/tool")->isVisible()) {
            player.wait(0.8f);
            player.step("clock");
        }
    }

private:
    static Rect faceArea(P004& game) {
        return dynamic_cast<KZLayer&>(*look::named(&game, "face")).getSelfRectInWorld();
    }

    static void stir(Player& player, Node* stick) {
        player.step("stir");
        const Vec2 bowl = look::position(stick->getParent());
        player.grab(stick);
        const Vec2 radius = (player.finger() - bowl).normalized() * kStirRadius;
        const float direction = player.choose(2) ? 1.f : -1.f;
        for (int degrees = 0; degrees < kStirsPerGo * 360 && look::canTouch(stick); degrees += kStirStepDegrees) {
            player.moveTo(bowl + radius.rotated(direction * toRadians(static_cast<float>(degrees))));
        }
        player.shot(look::canTouch(stick) ? "stirring" : "stirred");
    }

    static void spread(Player& player, P004& game) {
        player.scrub(faceArea(game).grown(-kFaceMargin), kRowHeight, nullptr, [&] { return game.hasRoomForPaste(); });
    }

    static void wipe(Player& player, P004& game, Node* towel) {
        player.step("wipe");
        player.grab(towel);
        player.scrub(faceArea(game), 2 * kRowHeight, nullptr, [&] {
            if (player.finger().y < faceArea(game).midY()) {
                player.shot("wiping");
            }
            return look::canTouch(towel);
        });
    }
};

const TacticFor<FaceTactic> s_tactic(GameNumber::Face);

} // namespace
} // namespace ravok
