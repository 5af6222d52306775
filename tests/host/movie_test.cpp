/*
 * Checks that a movie gives its pictures and sound at the right time, and that unusable files are
 * turned away or end early. The movies are made on the spot by the fixture, so the moment the
 * colour changes is known.
 */
#include "desktop/movie.h"
#include "host/host_test.h"

namespace ravok {
namespace {

using MovieFile = HostTest;

bool isBlue(const Picture& picture) {
    // Looks only at the first pixel, and leaves some room because the video is compressed.
    return picture.pixels[2] > 200 && picture.pixels[0] < 50;
}

TEST_F(MovieFile, PicturesComeOnTimeWithTheirSound) {
    const std::string path = makeMovie(1);
    const std::unique_ptr<Movie> movie = Movie::open(path);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->picture().width, 162);
    // At 25 pictures a second the second one is due at 0.04, so nothing new comes yet.
    EXPECT_FALSE(movie->advanceTo(0.01));
    EXPECT_TRUE(movie->advanceTo(0.45));
    EXPECT_FALSE(isBlue(movie->picture()));
    movie->advanceTo(0.9);
    EXPECT_TRUE(isBlue(movie->picture()));
    EXPECT_FALSE(movie->hasEnded());
    movie->advanceTo(1.05);
    EXPECT_TRUE(movie->hasEnded());

    const std::vector<std::int16_t> sound = Movie::decodeSound(path);
    // Samples divided by channels and by rate give seconds.
    EXPECT_NEAR(static_cast<double>(sound.size()) / Movie::kChannels / Movie::kSampleRate, 1.0, 0.1);
    EXPECT_GT(std::ranges::max(sound), 1000);
}

TEST_F(MovieFile, ADamagedOneIsRefusedOrEndsEarly) {
    for (const std::string& path : {writeFile("text.mp4"), std::string(), std::string("http://example.org/a.mp4")}) {
        EXPECT_FALSE(Movie::open(path)) << path;
        EXPECT_TRUE(Movie::decodeSound(path).empty());
    }
    const std::string path = makeMovie(4);
    // The movie's index is at the front, so half a file still opens but runs out of pictures
    // before 3.5 seconds.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::unique_ptr<Movie> movie = Movie::open(path);
    ASSERT_TRUE(movie);
    movie->advanceTo(3.5);
    EXPECT_TRUE(movie->hasEnded());
}

} // namespace
} // namespace ravok
