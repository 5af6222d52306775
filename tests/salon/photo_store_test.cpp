/*
 * Checks that photos survive killed processes, failing disks and saving on another thread. A photo
 * is one plain colour that carries its number, so the lists from photosOn() and survivors() show
 * which photos exist. startWithPhotos() sets up a folder in a known state; an operation then runs
 * under a hook that sees its disk steps and may refuse one or kill the process. In the parent
 * process the hook has to come off before the result is read, since looking at the photos can
 * itself write to the disk.
 */
#include "platform/files/disk.h"
#include "platform/files/file_system.h"
#include "platform/files/key_value_store.h"
#include "platform/render/image.h"
#include "salon/album/photo_helper.h"
#include "support/game_test.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace ravok {
namespace {

using ::testing::ElementsAre;

// The bar holds twelve photos, the newest first; photos get onto the page by an exchange with a
// slot there.
constexpr const char* kBar = PhotoHelper::m_type1;
constexpr const char* kPage = PhotoHelper::m_type2;

/// Photos are told apart by their colour: photo n has a red of n.
bool takePhoto(int number) {
    const Color4 color{static_cast<std::uint8_t>(number), 0, 0, 255};
    return PhotoHelper::utilSaveNewPhoto(Image(2, 2, color), Image(20, 20, color));
}

/// The same, written on a worker; done when it is on disk.
bool takePhotoInTheBackground(int number) {
    const Color4 color{static_cast<std::uint8_t>(number), 0, 0, 255};
    return PhotoHelper::saveNewPhotoInBackground(Image(2, 2, color), Image(20, 20, color)) &&
           PhotoHelper::hasNewPhoto();
}

int photoIn(const std::string& path) {
    const std::optional<Image> image = Image::load(path);
    // No photo has the number -1, so an unreadable picture shows up in the list that the test
    // compares.
    return image ? image->pixel(0, 0).r : -1;
}

/// The photos of the bar or page as a fresh start finds them, each with its own thumbnail.
std::vector<int> photosOn(const char* type) {
    std::vector<int> numbers;
    PhotoHelper helper;
    for (const auto& slot : *helper.getPhotoArray(type)) {
        if (slot.getUsed()) {
            numbers.push_back(photoIn(slot.getPath()));
            EXPECT_EQ(photoIn(slot.getSmallPath()), numbers.back()) << slot.getFileName();
        }
    }
    return numbers;
}

bool swap(const char* typeA, int tagA, const char* typeB, int tagB) {
    PhotoHelper helper;
    // Both slots come from the same helper, which then carries out the exchange. If one of them is
    // empty, the photo simply moves.
    return helper.exchange(*helper.getAttribute(typeA, tagA), *helper.getAttribute(typeB, tagB));
}

class PhotoStore : public GameTest {
protected:
    /// A new data folder with photo 1 on the page and 2 to `last` in the bar, the newest first.
    void startWithPhotos(int last) {
        // The first call for a count builds the photos and keeps a copy. Later calls start from
        // that copy in a new folder, so no round sees what another left behind.
        const std::string saved = dataDir() + "saved" + std::to_string(last);
        const std::string folder = dataDir() + "run" + std::to_string(++m_runs);
        const bool isSaved = std::filesystem::exists(saved);
        if (isSaved) {
            std::filesystem::copy(saved, folder, std::filesystem::copy_options::recursive);
        }
        FileSystem::instance().setWritablePath(folder);
        if (isSaved) {
            return;
        }
        for (int number = 1; number <= last; ++number) {
            // Only photo 1 is moved to the page: with last at 5, the page has 1 and the bar 5, 4,
            // 3, 2.
            ASSERT_TRUE(takePhoto(number) && PhotoHelper().addUtilNewPhoto() &&
                        (number > 1 || swap(kBar, 1, kPage, 1)));
        }
        // The store must be on disk before the folder is copied, or the copy could lack its latest
        // entries.
        KeyValueStore::instance().saveNow();
        std::filesystem::copy(folder, saved, std::filesystem::copy_options::recursive);
    }

    /// Every photo after a restart, sorted.
    static std::vector<int> survivors() {
        // Files a photo that was saved but had not reached the bar yet; without this it would look
        // lost.
        PhotoHelper().addUtilNewPhoto();
        std::vector<int> numbers = photosOn(kBar);
        std::ranges::copy(photosOn(kPage), std::back_inserter(numbers));
        std::ranges::sort(numbers);
        return numbers;
    }

private:
    int m_runs = 0;
};

TEST_F(PhotoStore, NewPhotosGoFirstWithTheirMarksAndTheThirteenthDropsTheOldest) {
    startWithPhotos(13);
    // Only the first touch finds the new mark on photo 13 and clears it. The mark has to stay
    // cleared when 14 and 15 push that photo to slot 3.
    EXPECT_TRUE(PhotoHelper().scrollPhotoTouch(1));
    EXPECT_FALSE(PhotoHelper().scrollPhotoTouch(1));
    // The first of these is never filed by the salon: the game was closed in between.
    ASSERT_TRUE(takePhoto(14) && takePhoto(15) && PhotoHelper().addUtilNewPhoto());
    EXPECT_THAT(photosOn(kBar), ElementsAre(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4));
    EXPECT_TRUE(PhotoHelper().getAttribute(kBar, 2)->getNewPhoto());
    EXPECT_FALSE(PhotoHelper().getAttribute(kBar, 3)->getNewPhoto());
    EXPECT_FALSE(PhotoHelper::hasNewPhoto());
}

TEST_F(PhotoStore, GapsCloseAndALostThumbnailIsMadeAgain) {
    startWithPhotos(5);
    // Photo 4 goes to an empty page slot and leaves a gap in the bar, which 3 and 2 must close.
    // Its small picture is deleted next, and photosOn() expects it back with a red of 4.
    ASSERT_TRUE(swap(kBar, 2, kPage, 7));
    FileSystem::instance().remove(PhotoHelper::getSaveFolder() + "InFrame007_small.png");
    EXPECT_THAT(photosOn(kBar), ElementsAre(5, 3, 2));
    EXPECT_THAT(photosOn(kPage), ElementsAre(1, 4));
    EXPECT_TRUE(PhotoHelper().getAttribute(kBar, 3)->getUsed());
    EXPECT_FALSE(PhotoHelper().getAttribute(kPage, 7)->getNewPhoto());
}

struct Operation {
    const char* name;
    int photosBefore;
    bool (*run)();
    /// What there must be when it has run, and what else there may be when it was cut short.
    std::vector<int> done;
    std::vector<int> notDone;
};

// Filing into the full bar drops 2 and not 1, as 1 is on the page. Delete takes bar slot 2, which
// holds photo 3 when there are four. A swap or a move must keep the same photos whether it
// finished or not.
const Operation kOperations[] = {
    {"Save", 3, [] { return takePhoto(4); }, {1, 2, 3, 4}, {1, 2, 3}},
    {"SaveOnAWorker", 3, [] { return takePhotoInTheBackground(4); }, {1, 2, 3, 4}, {1, 2, 3}},
    {"SaveAndFile", 3, [] { return takePhoto(4) && PhotoHelper().addUtilNewPhoto(); }, {1, 2, 3, 4}, {1, 2, 3}},
    {"FileIntoAFullBar",
     13,
     [] { return takePhoto(14) && PhotoHelper().addUtilNewPhoto(); },
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"Swap",
     13,
     [] { return swap(kPage, 1, kBar, 2); },
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"MoveAndTidy",
     4,
     [] { return swap(kBar, 1, kPage, 5) && PhotoHelper().getAttribute(kBar, 1); },
     {1, 2, 3, 4},
     {1, 2, 3, 4}},
    {"Delete", 4, [] { return PhotoHelper().getAttribute(kBar, 2)->removePhoto(); }, {1, 2, 4}, {1, 2, 3, 4}},
};

TEST_F(PhotoStore, APhotoOnAWorkerLeavesTheMainThreadAtOnceAndIsThereWhenLookedFor) {
    startWithPhotos(1);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future().share();
    std::atomic<int> writesOnTheMainThread = 0;
    disk::setStepHook([&](disk::Step step, const std::string&) {
        if (step == disk::Step::Write && std::this_thread::get_id() == mainThread) {
            ++writesOnTheMainThread;
        }
        // Held here, the worker proves that the main thread did not wait for it.
        return resumed.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    const Color4 color{2, 0, 0, 255};
    ASSERT_TRUE(PhotoHelper::saveNewPhotoInBackground(Image(2, 2, color), Image(20, 20, color)));
    // Given only after the call above has returned. Had that call done the work itself, the hook
    // would have waited five seconds and then refused the step.
    resume.set_value();
    EXPECT_TRUE(PhotoHelper::hasNewPhoto());
    disk::setStepHook({});
    EXPECT_EQ(writesOnTheMainThread, 0);
    EXPECT_EQ(photoIn(PhotoHelper::getUitlNewPhotoFilePath(false)), 2);
    EXPECT_EQ(photoIn(PhotoHelper::getUitlNewPhotoFilePath(true)), 2);
}

class InterruptedPhotoStore : public PhotoStore, public ::testing::WithParamInterface<Operation> {};

TEST_P(InterruptedPhotoStore, NoPhotoIsLostOrDoubledWhenTheProcessIsKilled) {
    bool wasKilled = true;
    for (int steps = 0; wasKilled; ++steps) {
        startWithPhotos(GetParam().photosBefore);
        if (fork() == 0) {
            // With steps at 0 the child dies at its first disk step, and each round lets it get
            // one step further until it finishes.
            disk::setStepHook(
                [left = steps](disk::Step, const std::string&) mutable { return left-- > 0 || raise(SIGKILL); });
            _exit(GetParam().run() ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        wasKilled = WIFSIGNALED(status);
        // A killed operation may be wholly done or not done at all; one that ran to its end must
        // be done.
        EXPECT_THAT(survivors(), ::testing::AnyOf(GetParam().done, wasKilled ? GetParam().notDone : GetParam().done))
            << "killed at step " << steps;
    }
}

TEST_P(InterruptedPhotoStore, AFailingDiskIsReportedAndLosesNothing) {
    // One failure is a hiccup; failures from then on are a full disk or a read-only folder.
    for (const bool keepsFailing : {false, true}) {
        for (int failingStep = 0, step = 1; step > failingStep; ++failingStep) {
            startWithPhotos(GetParam().photosBefore);
            const std::size_t errorsBefore = logged(LogLevel::Error).size();
            step = 0;
            disk::setStepHook([&](disk::Step, const std::string&) {
                // With failingStep at 2, steps 0 and 1 pass and step 2 fails; keepsFailing decides
                // whether step 3 passes again.
                return keepsFailing ? step++ < failingStep : step++ != failingStep;
            });
            const bool succeeded = GetParam().run();
            disk::setStepHook({});
            // A failure may not be silent: it has to add an error to those logged before.
            EXPECT_TRUE(succeeded || logged(LogLevel::Error).size() > errorsBefore);
            EXPECT_THAT(survivors(),
                        ::testing::AnyOf(GetParam().done, succeeded ? GetParam().done : GetParam().notDone))
                << "failing at step " << failingStep;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, InterruptedPhotoStore, ::testing::ValuesIn(kOperations),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace ravok
