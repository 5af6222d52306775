/*
 * Plays the head and body dressing scenes and the photo scene that follows them. open() sets the
 * scene in which openCell() and takePhoto() look for their nodes; openCell() switches on one
 * category, and tapItem() or dragItem() takes something from its panel. takePhoto() presses Next
 * and hands back the photo scene that appears inside the dressing scene. The last tests open the
 * photo scene directly, with no dressing scene before it.
 */
#include "framework/pet/pet.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/image.h"
#include "platform/render/texture_cache.h"
#include "play/play_test.h"
#include "salon/album/photo_helper.h"
#include "salon/dress/dress_body.h"
#include "salon/dress/ornament_cell.h"
#include "salon/photo/frame_step.h"
#include "salon/photo/name_step.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_button.h"

#include <cmath>
#include <filesystem>

namespace ravok {
namespace {

class DressUpTest : public PlayTest {
protected:
    DressUpTest() : PlayTest({.game = {}, .pet = 3}) {}

    // The cast is unchecked, so number must name a dressing scene. Call this first, since scene is
    // null until then.
    void open(GameNumber number) { scene = static_cast<DressScene*>(&player.open(number)); }

    void tapWhenOffered(Node* node) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(player.waitUntil([&] { return look::canTouch(node); }, 5.f));
        player.tap(node);
    }

    BaseCell& openCell(const char* name) {
        auto& cell = *static_cast<BaseCell*>(look::named(scene, name));
        tapWhenOffered(cell.getSwitchButton());
        player.wait(2.f);
        return cell;
    }

    // Items count from 1, as getWornIndex() does, while the icons are stored from 0: item 2 is
    // icon 1.
    static KZSprite* icon(const BaseCell& cell, int index) { return cell.getPanel().getIcons()[index - 1]; }

    void dragItem(const BaseCell& cell, int index, Vec2 to) {
        player.press(look::position(icon(cell, index)));
        // The finger first goes 60 to the left and only then to the target, so the panel sees a
        // pull before the long move.
        player.moveTo(player.finger() - Vec2{60.f, 0.f});
        player.moveTo(to);
        player.release();
        player.wait(0.5f);
    }

    void tapItem(const BaseCell& cell, int index) {
        player.tap(look::position(icon(cell, index)));
        player.wait(0.6f);
    }

    P033& takePhoto() {
        tapWhenOffered(scene->getNextButton());
        EXPECT_TRUE(player.waitUntil([this] { return look::first<P033>(scene) != nullptr; }, 5.f));
        return *look::first<P033>(scene);
    }

    DressScene* scene = nullptr;
};

TEST_F(DressUpTest, OneItemOfACategoryIsWornAtATime) {
    open(GameNumber::DressHead);
    const BaseCell& glasses = openCell("glass");

    player.tap(look::position(icon(glasses, 1)));
    EXPECT_FALSE(look::canTouch(icon(glasses, 2)) || look::canTouch(scene->getNextButton())) << "while it flies";
    player.wait(0.6f);
    EXPECT_EQ(glasses.getWornIndex(), 1);

    dragItem(glasses, 2, {1000.f, 740.f});
    EXPECT_EQ(glasses.getWornIndex(), 1) << "dropped far from the face";
    EXPECT_EQ(icon(glasses, 2)->getPosition(), icon(glasses, 2)->getSavedPosition());

    // Dropped at getMovePos(), the new item replaces the old one, whose icon shows in the panel
    // again while the worn one's is hidden.
    dragItem(glasses, 2, glasses.getMovePos());
    EXPECT_EQ(glasses.getWornIndex(), 2);
    EXPECT_TRUE(icon(glasses, 1)->isVisible());
    EXPECT_FALSE(icon(glasses, 2)->isVisible());

    player.tap(glasses.getPanel().getClearButton());
    EXPECT_EQ(glasses.getWornIndex(), BaseCell::kNothingWorn);
    EXPECT_TRUE(icon(glasses, 2)->isVisible());
}

TEST_F(DressUpTest, OrnamentsStayOnlyOnTheHead) {
    open(GameNumber::DressHead);
    const auto& cell = static_cast<P021Cell&>(openCell("orn"));
    const Vec2 beside{200.f, 300.f};

    dragItem(cell, 1, beside);
    EXPECT_TRUE(cell.getOrnaments().empty());
    tapItem(cell, 1);
    // Unlike glasses, ornaments add up: the tap and this drop make 2, while the drop beside the
    // head made none.
    dragItem(cell, 1, cell.getMovePos() + Vec2{140.f, -100.f});
    ASSERT_EQ(cell.getOrnaments().size(), 2u);
    player.wait(3.f);
    EXPECT_GT(look::bounds(cell.getOrnaments()[0]).minY(), scene->getPet()->getBoneWorldPosition("yanL").y);

    player.drag(look::position(cell.getOrnaments()[1]), beside);
    EXPECT_EQ(cell.getOrnaments().size(), 1u);
    player.tap(cell.getPanel().getClearButton());
    EXPECT_TRUE(cell.getOrnaments().empty());
}

TEST_F(DressUpTest, TwoFingersZoomAndTurnAnOrnament) {
    open(GameNumber::DressHead);
    const auto& cell = static_cast<P021Cell&>(openCell("orn"));
    tapItem(cell, 1);
    player.wait(3.f);
    const KZSprite* ornament = cell.getOrnaments().at(0);
    // The ornament may already be tilted, so only the change is measured. std::remainder folds it
    // into -180 to 180: a change of -270 counts as 90.
    const float tilt = ornament->getRotation();

    player.pinch(look::position(ornament), {150.f, 150.f}, {300.f, -300.f});
    ASSERT_EQ(cell.getOrnaments().size(), 1u);
    EXPECT_FLOAT_EQ(ornament->getScale(), 1.2f);
    EXPECT_NEAR(std::remainder(ornament->getRotation() - tilt, 360.f), 90.f, 1.f);

    // Each pinch shortens the offset from about 424 to 28, some fifteenfold, so the scale has to
    // stop at exactly 0.5 instead of shrinking on.
    for (int again = 0; again < 3; ++again) {
        player.pinch(look::position(ornament), {-300.f, -300.f}, {-20.f, -20.f});
    }
    EXPECT_FLOAT_EQ(ornament->getScale(), 0.5f);
    EXPECT_TRUE(cell.getIsOn()) << "the second finger is no tap beside the panel";
}

TEST_F(DressUpTest, TheHeadDressUpTakesOverTheGroomedPet) {
    // The pet is handed over before the scene opens, for the scene must take this very pet and not
    // another with the same tag.
    const WeakPtr<Pet> groomed = Pet::createByTag(3);
    GameUtil::getInstance()->transmitPet(groomed);
    open(GameNumber::DressHead);
    EXPECT_EQ(scene->getPet(), groomed.get());

    player.open(GameNumber::TakePhoto);
    player.wait(1.f);
    EXPECT_EQ(GameUtil::getInstance()->getTransmitPet(), nullptr);
}

TEST_F(DressUpTest, IconsChangeOnlyThePetsOwnFolder) {
    // This folder's name also begins with pet and must come through unchanged; only the numbered
    // folder may be swapped.
    const std::string folder = player.game().dataDir() + "peter/";
    for (const char* name : {"pet001/", "pet004/", "hats/"}) {
        std::filesystem::create_directories(folder + name);
        std::filesystem::copy_file(FileSystem::instance().fullPath("appIcon.png"), folder + name + "pet.png");
    }
    for (const auto& [from, to] : {std::pair{"pet001/pet.png", "pet004/pet.png"}, {"hats/pet.png", "hats/pet.png"}}) {
        KZSprite* sprite = KZSprite::create(folder + from);
        P022Cell::loadIcon(sprite, 4);
        EXPECT_EQ(sprite->getSpriteFileName(), folder + to);
    }
}

TEST_F(DressUpTest, TheSavedPhotoShowsTheHatUpright) {
    open(GameNumber::DressBody);
    const BaseCell& hats = openCell("cap");
    tapItem(hats, 2); // The raccoon's second hat is the purple wizard's.
    // Taking the photo must roll the panel up and still leave the pet where it stood.
    const Vec2 standing = scene->getPet()->getPosition();
    takePhoto();
    EXPECT_FALSE(hats.getIsOn());
    EXPECT_EQ(scene->getPet()->getPosition(), standing);
    player.playUntil(PhotoHelper::hasNewPhoto);

    for (const bool isIcon : {false, true}) {
        const std::optional<Image> photo = Image::load(PhotoHelper::getUitlNewPhotoFilePath(isIcon));
        ASSERT_TRUE(photo);
        // The share of purple in a strip over the middle, between those shares of the height from the top.
        const auto purpleShare = [&](float top, float bottom) {
            int purple = 0;
            int all = 0;
            for (int y = photo->height() * top; y < photo->height() * bottom; ++y) {
                for (int x = photo->width() * 0.44f; x < photo->width() * 0.5f; ++x, ++all) {
                    const Color4 pixel = photo->pixel(x, y);
                    // Purple is low in green: (120, 60, 160) counts, as 160 is over 120 and 120 is
                    // over 80, while a grey never does.
                    purple += pixel.b > pixel.g + 60 && pixel.r > pixel.g + 20;
                }
            }
            return static_cast<float>(purple) / static_cast<float>(all);
        };
        // The hat must fill over a quarter of the upper strip. In a photo upside down, that strip
        // would lie at 0.65 to 0.8 and reach into the lower one, where less than 2 percent may be
        // purple.
        EXPECT_GT(purpleShare(0.2f, 0.35f), 0.25f) << isIcon;
        EXPECT_LT(purpleShare(0.62f, 0.74f), 0.02f) << isIcon;
    }
}

TEST_F(DressUpTest, UnderThePhotoTheBackKeyIsThePhotoScenes) {
    open(GameNumber::DressHead);
    player.wait(2.f);
    // The reference keeps the button alive should the back key remove the photo scene, so that it
    // can still be asked below.
    const RefPtr<KZButton> back = takePhoto().getBackButton();
    EXPECT_FALSE(look::canTouch(scene->getBackButton()));

    player.pressBack();
    EXPECT_FALSE(back->isEnabled()) << "it has been pressed";
    EXPECT_FALSE(PhotoHelper::hasNewPhoto());
}

using PhotoTest = PlayTest;

TEST_F(PhotoTest, FramesWrapAndAnEmptyFrameSavesNothing) {
    auto& photo = static_cast<P033&>(player.open(GameNumber::TakePhoto));
    const P033S1& step = *look::first<P033S1>(&photo);
    // From frame 1, the R button goes back past the start to 6, and L goes on from 6 to 1.
    player.tap(look::named(&photo, "button_R"));
    EXPECT_EQ(step.getFrameIndex(), 6);
    player.tap(look::named(&photo, "button_L"));
    EXPECT_EQ(step.getFrameIndex(), 1);

    player.playUntilStep("photo saved");
    EXPECT_FALSE(PhotoHelper::hasNewPhoto());
}

TEST_F(PhotoTest, TheFramesBesideTheOneOnShowAreReadAheadAndKept) {
    auto& photo = static_cast<P033&>(player.open(GameNumber::TakePhoto));
    const auto isReady = [](int frame) {
        // A frame has two pictures: frame 2 is ready when both photoFrame02.png and
        // photoFrame02s.png are found in the cache.
        const std::string stem = strFormat("game/P033_takePhoto/photoFrame/photoFrame%02d", frame);
        return TextureCache::instance().findTexture(stem + ".png") &&
               TextureCache::instance().findTexture(stem + "s.png");
    };
    // Past the scene's purge of unused pictures.
    player.wait(1.f);
    EXPECT_TRUE(isReady(2) && isReady(6));
    player.tap(look::named(&photo, "button_L"));
    player.wait(1.f);
    EXPECT_TRUE(isReady(3));
}

TEST_F(PhotoTest, AStrokeOffersNextAndTheEraserRemovesIt) {
    PBase& photo = player.open(GameNumber::TakePhoto);
    player.playUntilStep("name");
    EXPECT_FALSE(photo.nextIsVisible());
    const Vec2 spot = look::bounds(look::named(&photo, "whitebar")).centre();
    // Read before the stroke, so that the eraser can be held to the exact colour. Next has to stay
    // on offer even after erasing.
    const Color4 blank = player.game().pixelAt(spot);

    player.drag(spot - Vec2{50.f, 0.f}, spot + Vec2{50.f, 0.f});
    EXPECT_LT(player.game().pixelAt(spot).b, 100) << "the first pen is yellow";
    player.tap(look::named(&photo, "del"));
    EXPECT_EQ(player.game().pixelAt(spot), blank);
    EXPECT_TRUE(photo.nextIsVisible());
}

} // namespace
} // namespace ravok
