/*
 * Saves small pictures into the test's data directory, loads them back as images, textures or
 * sprites, and compares pixels, pointers and log entries. The path that save returns ties the
 * steps together, since the cache is asked for textures by that same path. Files and cache are
 * singletons, so a test changes a file in place and judges the result by the next load.
 */
#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/sprite.h"
#include "support/game_test.h"
#include "support/pixels.h"

#include <thread>

namespace ravok {
namespace {

using namespace pixels;

class ImageTest : public GameTest {
protected:
    std::string save(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.saveToFile(dataDir() + name));
        return dataDir() + name;
    }

    FileSystem& files = FileSystem::instance();
    TextureCache& cache = TextureCache::instance();
};

TEST_F(ImageTest, PicturesSurviveBothFileFormats) {
    const Image picture = quarters(64);
    EXPECT_TRUE(looks(Image::load(save("a.png", picture)).value(), picture, 0));

    const Image photo = Image::load(save("a.jpg", picture)).value();
    // JPEG is lossy, so these checks allow 8 and sample well inside the 32-pixel quarters, away
    // from the colour edges.
    EXPECT_TRUE(looks(photo.pixel(8, 8), kRed, 8));
    EXPECT_TRUE(looks(photo.pixel(8, 56), kBlue, 8));
    // Here a.png is a file, so it cannot serve as a folder and the save has to report failure.
    EXPECT_FALSE(picture.saveToFile(dataDir() + "a.png/not a folder.png"));
}

TEST_F(ImageTest, ThePremultiplySwitchOnlyReachesItsOwnThread) {
    const std::string file = save("glass.png", Image(2, 2, {200, 100, 50, 128}));
    Color4 onAnotherThread;
    Image::setPremultiplyAlphaOff();
    EXPECT_TRUE(looks(Image::load(file)->pixel(0, 0), {200, 100, 50, 128}, 0));
    // The join comes before the switch is turned back on, so the other thread loads while this one
    // has it off. It still premultiplies: 200 * 128 / 255 gives 100.
    std::thread([&] { onAnotherThread = Image::load(file)->pixel(0, 0); }).join();
    Image::setPremultiplyAlphaOn();

    EXPECT_TRUE(looks(onAnotherThread, {100, 50, 25, 128}, 0));
    EXPECT_TRUE(looks(Image::load(file)->pixel(0, 0), onAnotherThread, 0));
}

TEST_F(ImageTest, DamagedFilesAreLoggedAndMissingOnesAreNot) {
    EXPECT_EQ(Sprite::create("no/such.png"), nullptr);
    EXPECT_TRUE(logged(LogLevel::Error).empty() && logged(LogLevel::Missing).empty());

    for (const char* name : {"cut.png", "cut.jpg"}) {
        const std::string path = save(name, quarters(64));
        const std::string whole = files.read(path).value();
        // The cuts are an empty file, one inside the header, one halfway and one just short of the
        // end. Each is taken from the bytes read before the loop, as the file itself shrinks.
        for (const std::size_t length : {std::size_t{0}, std::size_t{20}, whole.size() / 2, whole.size() - 20}) {
            ASSERT_TRUE(files.write(path, whole.substr(0, length)));
            EXPECT_FALSE(Image::load(path)) << name << " cut to " << length;
        }
        EXPECT_NE(logged(LogLevel::Error).back().find(name), std::string::npos);
    }
}

TEST_F(ImageTest, ATextureKnowsWhereItsPaintIs) {
    Image image(200, 50);
    image.setPixel(63, 7, {0, 0, 0, 1});
    image.setPixel(130, 20, kRed);
    const Coverage& sparse = *Texture::create(image)->coverage();
    // Bounds are x, y, width and height: columns 63 to 130 make 68, rows 7 to 20 make 14. An alpha
    // of 1 already counts as paint.
    EXPECT_EQ(sparse.bounds(), (PixelRect{63, 7, 68, 14}));
    EXPECT_TRUE(sparse.isCovered(63, 7) && sparse.isCovered(130, 20));
    EXPECT_FALSE(sparse.isCovered(64, 7) || sparse.isCovered(-1, 500) || sparse.isOpaque());
    EXPECT_TRUE(Texture::create(quarters(8))->coverage()->isOpaque());
}

TEST_F(ImageTest, TheCacheNeverServesARewrittenOrRenamedFile) {
    const std::string first = save("first.png", Image(1, 1, kRed));
    const std::string second = save("second.png", Image(2, 2, kRed));
    EXPECT_EQ(cache.addImage(first), cache.addImage(first));
    cache.addImage(second);

    // The widths 1, 2 and 3 tell which contents a texture came from, so a stale one would show at
    // once.
    save("first.png", Image(3, 3, kRed));
    EXPECT_EQ(cache.addImage(first)->width(), 3);
    ASSERT_TRUE(files.rename(first, second));
    EXPECT_EQ(cache.addImage(second)->width(), 3);
    EXPECT_EQ(cache.addImage(first), nullptr);
}

TEST_F(ImageTest, APurgeDropsExactlyWhatNothingHolds) {
    const std::string shown = save("shown.png", quarters(8));
    const std::string gone = save("gone.png", quarters(8));
    addToScene(Sprite::create(shown));
    Node* leaving = addToScene(Sprite::create(gone));
    screenshot();
    leaving->removeFromParent();
    advanceFrames();

    cache.removeUnusedTextures();
    EXPECT_NE(cache.findTexture(shown), nullptr);
    // The file still exists, so null also shows that findTexture looks up without loading.
    EXPECT_EQ(cache.findTexture(gone), nullptr);
}

TEST_F(ImageTest, EveryAsynchronousRequestIsAnsweredOnce) {
    const std::string good = save("good.png", quarters(8));
    const std::string bad = dataDir() + "bad.png";
    ASSERT_TRUE(files.write(bad, "not a picture"));
    std::string answers;
    const auto request = [&](const std::string& file) {
        // The success callback keeps its own copy of the path because the parameter is gone when a
        // later frame answers.
        cache.addImageAsync(
            file, [&, file](Texture* texture) { answers += texture == cache.findTexture(file) ? "+" : "?"; },
            [&] { answers += "-"; });
    };

    request("missing.png");
    EXPECT_EQ(answers, "-");
    for (const std::string& file : {good, bad, good, bad}) {
        request(file);
    }
    // A missing file is answered inside the call, but files that exist wait for a later frame,
    // even the damaged one.
    EXPECT_EQ(answers, "-");
    advanceFrames(3);
    EXPECT_EQ(answers, "-+-+-");
    request(good);
    EXPECT_EQ(answers, "-+-+-+");
}

} // namespace
} // namespace ravok
