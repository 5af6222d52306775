/*
 * Plays the face mask by asking which node takes touches, in a fixed order: stick, dish, face,
 * cucumber, towel. The first that does decides the gesture, so the order of the tests matters
 * whenever several are on offer. Paste is spread by one method for both the dish and the dabbing
 * finger, and that method expects the finger to be down already. When none of the five takes
 * touches, a visible clock is waited on and noted as a step.
 */
#include "games/head/face/face_game.h"

#include "framework/pet/pet.h"
#include "play/player.h"
#include "play/tactic.h"

namespace ravok {
namespace {

constexpr float kStirRadius = 120.f;
constexpr int kStirsPerGo = 5;
constexpr int kArcDegrees = 20;
constexpr float kWipeRowHeight = 104.f;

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
            spread(player, game, player.choose(2) ? 1 : 8);
        } else if (look::canTouch(look::named(&game, "face"))) {
            player.step("dab");
            player.tap(game.getPet()->getBoneWorldPosition("muzzle"));
            // This press is kept down: spread() moves the finger but neither presses nor lifts it.
            player.press(game.getPet()->getBoneWorldPosition("brows"));
            spread(player, game, 4);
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
        // Keeps the finger's own direction from the bowl, so the circle starts on its side. A
        // finger at (30, 40) from the bowl gives a radius of (72, 96), which is 120 long.
        const Vec2 radius = (player.finger() - bowl).normalized() * kStirRadius;
        const float direction = player.choose(2) ? 1.f : -1.f;
        // Five turns in steps of 20 degrees make at most 90 moves, fewer if the stick stops taking
        // touches.
        for (int degrees = 0; degrees < kStirsPerGo * 360 && look::canTouch(stick); degrees += kArcDegrees) {
            player.moveTo(bowl + radius.rotated(direction * toRadians(static_cast<float>(degrees))));
        }
        // A stick that still takes touches means the turns ran out first, so a later move can stir
        // again.
        player.shot(look::canTouch(stick) ? "stirring" : "stirred");
    }

    /// Goes round the face, in wider and narrower rings by turns.
    static void spread(Player& player, P004& game, int rings) {
        constexpr float kRingShares[] = {0.37f, 0.27f, 0.17f, 0.06f};
        const Rect face = faceArea(game);
        // Stops part of the way round when there is no more room for paste.
        for (int degrees = 0; degrees < rings * 360 && game.hasRoomForPaste(); degrees += kArcDegrees) {
            // Whole turns choose the share: 380 degrees is in the second ring and uses 0.27. After
            // four rings the shares start again, so eight rings go through them twice.
            const Vec2 arm = Vec2{-kRingShares[degrees / 360 % 4], 0.f}.rotated(toRadians(static_cast<float>(degrees)));
            // Scaling by width and height makes the ring an ellipse: on a face 400 by 300, the
            // share 0.37 reaches 148 sideways and 111 up or down.
            player.moveTo(face.centre() + Vec2{arm.x * face.size.width, arm.y * face.size.height});
        }
    }

    static void wipe(Player& player, P004& game, Node* towel) {
        player.step("wipe");
        player.grab(towel);
        player.scrub(faceArea(game), kWipeRowHeight, nullptr, [&] {
            // The extra unit lets a finger on the very edge count as being on the face. As y grows
            // upwards, the picture waits for the lower half.
            if (faceArea(game).grown(1.f).contains(player.finger()) && player.finger().y < faceArea(game).midY()) {
                player.shot("wiping");
            }
            return look::canTouch(towel);
        });
    }
};

const TacticFor<FaceTactic> s_tactic(GameNumber::Face);

} // namespace
} // namespace ravok
