/*
 * Captures scene nodes into an image and a texture, saves the result as PNG or JPEG, and compares
 * both with what the window shows. The tests share one last capture, kept behind the static calls
 * of KZUtils: a new capture replaces it, and the getters and save calls read it. A capture
 * therefore has to come before a save. Album saves also go through the fake host, which supplies
 * the folder and records what it is told.
 */
#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/parallax_node.h"
#include "support/fake_host.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

using namespace pixels;

/// A window of twice the design's scale that cuts 200 points off each side.
class ScreenshotTest : public GameTest {
protected:
    ScreenshotTest() : GameTest({.window = {1926, 1536}}) {}
    // The last capture outlives a test, and the album test begins by expecting none, so it is
    // dropped here.
    ~ScreenshotTest() override { KZUtils::releaseLastScreenShot(); }

    void captureColor(Color4 color) { KZUtils::captureScreen(ColorLayer::create(color), {0, 0, 8, 8}, false); }

    FakeHost host{dataDir()};
    FileSystem& files = FileSystem::instance();
};

TEST_F(ScreenshotTest, ACaptureLooksLikeTheScreenWithItsClips) {
    Node* page = addToScene(ColorLayer::create(kBlue));
    KZLayer* window = KZLayer::create();
    window->setClipArea({300, 100, 50, 40}, true);
    window->addChild(ColorLayer::create(kRed));
    page->addChild(window);

    KZUtils::captureScreen(page, true);
    EXPECT_TRUE(looks(*KZUtils::getLastScreenShotImage(), screenshot()));
    // Captures are measured in points, not window pixels: 1926 x 1536 at a scale of 2 gives 963 x
    // 768.
    EXPECT_EQ(KZUtils::captureScreen(page, false)->size(), Size(963, 768));

    Texture* texture = KZUtils::captureScreen(page, {290, 100, 100, 100}, false);
    const Image& image = *KZUtils::getLastScreenShotImage();
    // The clip starts 10 points right of the captured area and level with its bottom, so all 50 x
    // 40 of its points are in the image.
    EXPECT_EQ(count(image, kRed), 50 * 40);
    EXPECT_TRUE(looks(image.pixel(10, 99), kRed));
    EXPECT_EQ(TextureCache::instance().findTexture("_K_KZ_SC"), texture);
    EXPECT_EQ(page->getPosition(), Vec2());
    EXPECT_EQ(page->getAnchorPoint(), kAnchorCentre);

    TextureCache::instance().removeUnusedTextures();
    EXPECT_NE(KZUtils::getLastScreenShotTexture(), nullptr);
}

TEST_F(ScreenshotTest, AParallaxPlaneIsCapturedWhereTheScreenShowsIt) {
    Node* page = addToScene(ColorLayer::create(kBlue));
    Node* hill = ColorLayer::create(kRed);
    hill->setContentSize({20, 20});
    ParallaxNode* distance = ParallaxNode::create();
    // The plane takes half of its parent's x and none of its y: 100 * 0.5 + 300 = 350 and 60 * 0 +
    // 100 = 100, so the hill covers 350 to 370 by 100 to 120.
    distance->addChild(hill, 0, {0.5f, 0.f}, {300, 100});
    distance->setPosition(100, 60);
    page->addChild(distance);
    EXPECT_TRUE(looks(pixelAt({360, 110}), kRed));

    KZUtils::captureScreen(page, {350, 100, 20, 20}, false);
    EXPECT_EQ(count(*KZUtils::getLastScreenShotImage(), kRed), 20 * 20);
    EXPECT_TRUE(looks(pixelAt({360, 110}), kRed));
}

TEST_F(ScreenshotTest, SavingTwiceGivesTheSamePicture) {
    captureColor({200, 100, 0, 128});
    const std::string path = KZUtils::saveLastScreenShot(false, true);
    EXPECT_EQ(path, KZUtils::getTemporaryFolderPath() + "screenshot.png");
    const std::string first = files.read(path).value();
    // The pixels are half transparent; a save that altered the kept image would write different
    // bytes the second time.
    KZUtils::saveLastScreenShot(false, true);
    EXPECT_EQ(files.read(path), first);
    EXPECT_TRUE(looks(Image::load(path).value(), *KZUtils::getLastScreenShotImage()));
}

TEST_F(ScreenshotTest, AFileIsCopiedOrConverted) {
    const std::string source = dataDir() + "photo.png";
    ASSERT_TRUE(quarters(32).saveToFile(source));
    captureColor(kRed);
    EXPECT_EQ(KZUtils::captureScreenFromFile(source)->width(), 32);
    EXPECT_EQ(KZUtils::getLastScreenShotImage(), nullptr);

    EXPECT_EQ(files.read(KZUtils::saveLastScreenShot(false, false)), files.read(source));
    // FF D8 opens every JPEG file. The first argument asks for that format, so the PNG has to be
    // converted instead of copied.
    EXPECT_TRUE(files.read(KZUtils::saveLastScreenShot(true, false)).value().starts_with("\xFF\xD8"));
    // The source is read at the time of the save, so once it is gone the returned path is empty.
    files.remove(source);
    EXPECT_EQ(KZUtils::saveLastScreenShot(false, false), "");
}

TEST_F(ScreenshotTest, TheHostHearsOfAnAlbumPictureOnlyWhenItWasSaved) {
    EXPECT_EQ(KZUtils::saveLastScreenShotToSystemAlbum("a/b", true, false), "") << "nothing to save";
    captureColor(kRed);
    // No file can be created below a device node, so this save has to fail.
    host.setReply(HostAction::AlbumFolder, "/dev/null");
    EXPECT_EQ(KZUtils::saveLastScreenShotToSystemAlbum("a/b", true, false), "");

    ASSERT_TRUE(files.createFolders(dataDir() + "pets"));
    host.setReply(HostAction::AlbumFolder, dataDir() + "pets");
    const std::string path = KZUtils::saveLastScreenShotToSystemAlbum("a/b", true, false);
    EXPECT_EQ(path, dataDir() + "pets/ab" + KZUtils::getSystemYMDHMS() + ".jpg");
    EXPECT_TRUE(files.exists(path));
    EXPECT_EQ(host.textsOf(HostAction::AddToAlbum), std::vector{path});
    // Failures count as finished too: one save without a capture, one into a bad folder and one
    // that worked.
    EXPECT_EQ(host.countOf(HostAction::AlbumSaveFinished), 3);
}

} // namespace
} // namespace ravok
