/*
 * Tests the photo album by dragging photos between the bar and the page and onto the can, then
 * comparing the result with the files and the pixels. Every photo has a colour that gives its
 * number, so a single pixel tells which photo a slot holds. Tests take photos first, open the
 * album, make their moves, and check the slots through expectPhotos. Other tests cover sounds, the
 * viewer, the spoken tip, lost thumbnails and a disk that refuses.
 */
#include "platform/audio/audio_engine.h"
#include "platform/files/disk.h"
#include "platform/files/file_system.h"
#include "play/monkey.h"
#include "play/play_test.h"
#include "salon/album/album_scene.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "toolkit/sprites/kz_sprite.h"

#include <gmock/gmock.h>

#include <map>

namespace ravok {
namespace {

/// Slots as the scene counts them, from 0: the bar's, then the page's.
constexpr int kPage = PhotoHelper::kSlotsPerType;

/// Which photo is in which slot.
using Photos = std::map<int, int>;

/// Photo n has a red of 10 n, and no green or blue.
int photoOf(Color4 color) {
    // A red of 30 is photo 3. Any colour with green or blue in it gives 0, which stands for no
    // photo.
    return color.g == 0 && color.b == 0 ? color.r / 10 : 0;
}

// Holds the open album and the gestures on it. Everything that reads a slot or a node needs
// m_album, so open must come before it.
class AlbumTest : public PlayTest {
protected:
    // The hook outlives a test, so it is cleared here even when an assertion ended the test early.
    ~AlbumTest() override { disk::setStepHook({}); }

    /// Photo n is in the bar's nth slot.
    static void takePhotos(int count) {
        // Each new photo goes in at the front and pushes the others back. Counting down from 3
        // adds photo 3 first and photo 1 last, so photo 1 ends up in slot 0.
        for (int number = count; number > 0; --number) {
            const Color4 color{static_cast<std::uint8_t>(10 * number), 0, 0, 255};
            ASSERT_TRUE(PhotoHelper::utilSaveNewPhoto(Image(312, 200, color), Image(400, 280, color)));
            ASSERT_TRUE(PhotoHelper().addUtilNewPhoto());
        }
    }

    void open() {
        m_album = &static_cast<P034&>(player.open(GameNumber::Album));
        player.wait(1.2f);
    }

    const PhotoItem& item(int slot) const { return m_album->getItems()[slot]; }
    Vec2 at(int slot) const { return look::position(item(slot).getLocationSprite()); }
    Node* node(const char* name) const { return look::named(m_album, name); }

    void pickUp(int slot) {
        player.press(at(slot));
        // The short pull to the left takes the photo out of its slot before it is carried
        // anywhere.
        player.moveTo(at(slot) - Vec2{60.f, 0.f});
    }
    void drop(Vec2 point) {
        player.moveTo(point);
        player.release();
        // Gives the photo time to settle, as expectPhotos demands an album at rest.
        player.wait(1.5f);
    }
    void move(int from, Vec2 to) {
        pickUp(from);
        drop(to);
    }
    void dropOnCan(int slot) {
        pickUp(slot);
        // The pause with the photo in hand lets the can come out before its position is read.
        player.wait(0.3f);
        drop(look::position(node("collision")));
    }
    void answer(const char* button) {
        ASSERT_TRUE(player.tap(node(button)));
        player.wait(1.5f);
    }

    /// Both on disk and, as far as the bar's window goes, on the screen.
    void expectPhotos(const Photos& expected) {
        EXPECT_TRUE(m_album->isAtRest());
        Photos stored;
        for (int slot = 0; slot < 2 * kPage; ++slot) {
            const PhotoHelper::PhotoAttribute& files = item(slot).getAttribute();
            // The full picture is read from disk, and an unused slot counts as 0. Empty slots are
            // left out of the map, so the expected maps name only the filled ones.
            const int photo = files.getUsed() ? photoOf(Image::load(files.getPath())->pixel(0, 0)) : 0;
            if (photo != 0) {
                stored[slot] = photo;
            }
            // Page slots are compared on the screen every time, but a bar slot only while it is
            // scrolled into view.
            if (slot >= kPage || m_album->itemInScrollVisibleRect(item(slot))) {
                EXPECT_EQ(photoOf(player.game().pixelAt(at(slot) + Vec2{45.f, -25.f})), photo) << "slot " << slot;
            }
        }
        EXPECT_EQ(stored, expected);
    }

    /// How often a voice starts in that time.
    int countVoices(const std::string& name, int seconds) {
        int count = 0;
        bool wasSounding = false;
        for (int tenth = 0; tenth < 10 * seconds; ++tenth) {
            player.wait(0.1f);
            const bool sounds = std::ranges::any_of(AudioEngine::instance().getActiveFiles(), [&](const auto& file) {
                return file.find(name) != std::string::npos;
            });
            // Counts only the change from silent to sounding, so a voice that lasts 3 seconds adds
            // one and not thirty. A voice already sounding at the first look is counted as well.
            count += sounds && !wasSounding;
            wasSounding = sounds;
        }
        return count;
    }

    P034* m_album = nullptr;
};

TEST_F(AlbumTest, PhotosMoveBetweenTheBarAndThePage) {
    takePhotos(3);
    open();
    move(0, at(kPage + 4));
    expectPhotos({{1, 2}, {2, 3}, {kPage + 4, 1}});

    // Slot 1 holds photo 2, so this drop is a swap: photo 1 goes into the bar and photo 2 takes
    // its place on the page.
    move(kPage + 4, at(1));
    expectPhotos({{1, 1}, {2, 3}, {kPage + 4, 2}});
    // A photo that has been on the page is no longer new when it returns to the bar. Photo 3 never
    // left, so it keeps its mark on the screen and on disk.
    EXPECT_FALSE(item(1).showsNewMark() || item(1).getAttribute().loadXmlNewPhoto());
    EXPECT_TRUE(item(2).showsNewMark() && item(2).getAttribute().loadXmlNewPhoto());

    move(kPage + 4, at(kPage + 11));
    expectPhotos({{1, 1}, {2, 3}, {kPage + 11, 2}});
}

TEST_F(AlbumTest, ASwapPutsThePhotoDownWithTwoSounds) {
    takePhotos(2);
    open();
    // The first drop goes to an empty page slot. The second brings that photo back to the bar,
    // where it changes places with photo 2.
    for (const auto& [from, to] : {std::pair{0, kPage}, {kPage, 1}}) {
        pickUp(from);
        player.moveTo(at(to));
        player.release();
        std::size_t most = 0;
        // Sixty ticks of 0.025 seconds cover the 1.5 seconds that drop would wait through. Looking
        // this often catches the moment when both sounds play at once.
        for (int tick = 0; tick < 60; ++tick) {
            player.wait(0.025f);
            most = std::max(most, static_cast<std::size_t>(std::ranges::count_if(
                                      AudioEngine::instance().getActiveFiles(),
                                      [](const std::string& file) { return file.ends_with("/putPhoto.mp3"); })));
        }
        EXPECT_EQ(most, 2u) << from << " to " << to;
    }
}

TEST_F(AlbumTest, ADropOnNoSlotPutsThePhotoBack) {
    takePhotos(2);
    open();
    move(0, at(kPage));
    const Photos before{{1, 2}, {kPage, 1}};

    move(kPage + 1, at(kPage + 2)); // An empty slot has nothing to give,
    move(1, at(3));                 // the bar cannot be rearranged,
    move(kPage, {80.f, 300.f});     // and the table holds no photos.
    expectPhotos(before);

    // Scrolls slot 0 out of the bar's window. It is empty and would otherwise accept the photo, so
    // the drop that follows shows that a hidden slot is no target.
    player.drag(at(3), at(3) + Vec2{0.f, 60.f}, 100.f);
    player.wait(0.5f);
    ASSERT_FALSE(m_album->itemInScrollVisibleRect(item(0)));
    move(kPage, at(0) - Vec2{0.f, 25.f});
    expectPhotos(before);
}

TEST_F(AlbumTest, OnlyYesDeletes) {
    takePhotos(2);
    open();
    dropOnCan(0);
    answer("button_no");
    expectPhotos({{0, 1}, {1, 2}});

    dropOnCan(0);
    answer("button_yes");
    expectPhotos({{1, 2}});
    // The thumbnail must go along with the full picture.
    EXPECT_FALSE(item(0).getAttribute().getSmallUsed());
    EXPECT_LE(look::bounds(node("can_back")).maxY(), 2.f);
}

TEST_F(AlbumTest, LeavingWithTheQuestionOpenKeepsThePhoto) {
    takePhotos(1);
    open();
    dropOnCan(0);
    // Going back while the question is still open counts as no answer, so the album opened
    // afterwards must show the photo in its old slot.
    player.pressBack();
    ASSERT_NE(player.game().waitForScene(GameNumber::MainSalon), nullptr);
    open();
    expectPhotos({{0, 1}});
}

TEST_F(AlbumTest, TheScreenStaysTrueToADiskThatRefuses) {
    takePhotos(2);
    open();
    move(0, at(kPage));
    // Set only after the first move, which has to succeed. From here on, every disk step on a path
    // with /Photo/In in it is refused, so neither the move nor the deletion below may change
    // anything.
    disk::setStepHook([](disk::Step, const std::string& path) { return path.find("/Photo/In") == std::string::npos; });

    move(1, at(kPage + 1));
    dropOnCan(kPage);
    answer("button_yes");
    expectPhotos({{1, 2}, {kPage, 1}});
}

TEST_F(AlbumTest, TheViewerShowsWhatIsInTheSlotNow) {
    takePhotos(2);
    open();
    for (const int slot : {0, 1}) {
        move(slot, at(kPage));
        player.tap(at(kPage));
        // Photo 1 is on the page in the first round and photo 2 in the second, having swapped with
        // it. A viewer that kept the earlier picture would show 1 twice.
        EXPECT_EQ(photoOf(player.game().pixelAt(m_album->getVisibleRect().centre())), slot + 1);
        player.wait(0.5f);
        player.pressBack();
        player.wait(0.5f);
        // Back closes only the viewer and leaves the album as the current scene.
        ASSERT_EQ(look::scene(), m_album);
        EXPECT_FALSE(m_album->getSnapshotLayer()->isVisible());
    }
    expectPhotos({{1, 1}, {kPage, 2}});
}

TEST_F(AlbumTest, ALostOrBrokenThumbnailIsMadeAgainAtTheUsualSize) {
    takePhotos(3);
    FileSystem& files = FileSystem::instance();
    const std::string folder = PhotoHelper::getSaveFolder();
    // One thumbnail is missing and one cannot be read, while the third is left whole. All three
    // must look right once the album has opened.
    ASSERT_TRUE(files.remove(folder + "InBar001_small.png"));
    ASSERT_TRUE(disk::write(folder + "InBar002_small.png", "broken"));
    m_album = static_cast<P034*>(player.game().openScene(GameNumber::Album));
    player.wait(1.2f);
    expectPhotos({{0, 1}, {1, 2}, {2, 3}});
}

TEST_F(AlbumTest, TheDragTipRepeatsUntilAPhotoIsOnThePage) {
    takePhotos(1);
    open();
    // Two starts in 45 seconds show that the tip repeats. The same stretch must stay silent once a
    // photo is on the page.
    EXPECT_EQ(countVoices("tips_dragpho", 45), 2);
    move(0, at(kPage));
    EXPECT_EQ(countVoices("tips_dragpho", 45), 0);
}

// The scenes' own monkey tests find the album empty.
TEST_F(AlbumTest, AFullAlbumSurvivesAMonkey) {
    // Fills every slot of the bar, so that the random play has photos to drag, swap and delete.
    takePhotos(PhotoHelper::kSlotsPerType);
    playMonkey(player, GameNumber::Album, 1.0);
}

} // namespace
} // namespace ravok
