/*
 * Plays the photo album one gesture at a time, judging from what is on show what to do next.
 * `move` first deals with whatever lies over the page, a photo at full size or a question, and
 * leaves the page to `arrange` once the album is at rest. The order of the visit comes from the
 * free frames and from the steps that the player has already seen.
 */
#include "play/player.h"
#include "play/tactic.h"
#include "salon/album/album_scene.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "shell/dialogs/rn_toolbar.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {
namespace {

constexpr float kOpeningSeconds = 1.2f;
constexpr float kLandingSeconds = 0.4f;
constexpr float kTippingSeconds = 0.8f;
/// Far enough sideways for the bar to let a photo go.
constexpr Vec2 kPullOut{-60.f, 0.f};

/// Fills the page from the bar, rearranges it, looks at a photo, takes one to the trash can and leaves.
class AlbumTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        const P034& album = static_cast<P034&>(scene);
        if (!player.hasSeenStep("opened")) {
            player.wait(kOpeningSeconds);
            player.step("opened");
        } else if (scene.getSnapshotLayer()->isVisible()) {
            player.step("viewing");
            player.tap(scene.getSnapshotLayer()->getChildByTag(RNToolbar::kCloseButtonTag));
        } else if (Node* yes = look::named(&scene, "button_yes"); look::canTouch(yes)) {
            player.step("asked");
            // After a binning either answer lets the visit go on, since `arrange` does not bin a
            // second time.
            player.tap(player.choose(2) == 0 ? yes : look::named(&scene, "button_no"));
            player.wait(kTippingSeconds);
            player.shot("answered");
        } else if (album.isAtRest()) {
            arrange(player, album);
        }
    }

private:
    /// The frames of the bar's or the page's slots that are in view, with or without a photo.
    static std::vector<Node*> frames(const P034& album, bool inBar, bool used) {
        std::vector<Node*> found;
        for (const PhotoItem& item : album.getItems()) {
            const bool isInView = album.getVisibleRect().contains(look::position(item.getLocationSprite())) &&
                                  (!inBar || album.itemInScrollVisibleRect(item));
            if (item.isInBar() == inBar && (item.getSprite() != nullptr) == used && isInView) {
                found.push_back(item.getLocationSprite());
            }
        }
        return found;
    }

    static void arrange(Player& player, const P034& album) {
        // Each of these is null when no such frame is in view.
        const Node* fresh = player.choose(frames(album, true, true));
        const Node* mounted = player.choose(frames(album, false, true));
        const Node* blank = player.choose(frames(album, false, false));
        // Mounts until the bar has no photo in view or the page no blank frame; the first look at
        // full size ends it.
        if (fresh && blank && !player.hasSeenStep("full size")) {
            carry(player, "mounting", fresh, blank);
        } else if (mounted && !player.hasSeenStep("full size")) {
            player.step("full size");
            player.tap(look::position(mounted));
        } else if (mounted && blank && !player.hasSeenStep("rearranging")) {
            // A full page has no blank frame, so this may have to wait until a binning has freed
            // one.
            carry(player, "rearranging", mounted, blank);
        } else if (mounted && !player.hasSeenStep("binning")) {
            carry(player, "binning", mounted, album.getSceneLayout()->getSubNode("collision"));
        } else {
            player.step("leaving");
            player.tap(album.getBackButton());
        }
    }

    static void carry(Player& player, const std::string& step, const Node* from, const Node* to) {
        player.press(look::position(from));
        player.moveTo(player.finger() + kPullOut);
        player.wait(kLandingSeconds);
        player.moveTo(look::position(to));
        // Named while the photo is still held over its target, so the picture shows it there and
        // `playUntilStep` stops before it is let go.
        player.step(step);
        player.release();
        player.wait(kLandingSeconds);
        player.shot(step + " done");
    }
};

const TacticFor<AlbumTactic> s_tactic(GameNumber::Album);

} // namespace
} // namespace ravok
