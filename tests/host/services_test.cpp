/*
 * Checks what the desktop does with the game's requests: questions, links, pictures, movies,
 * folder lists and save locations. The fixture plays the desktop itself, so it answers the
 * service's questions from a preset choice and records each question, link, movie and report.
 * Requests are queued by a call and carried out by runPending, while queries return their answer
 * directly. Files go to the test's own temporary folder.
 */
#include "desktop/host_services.h"
#include "desktop/links.h"
#include "host/host_test.h"

#include <sys/stat.h>

namespace ravok {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

class Services : public HostTest, private Desktop {
protected:
    void request(HostAction action, const std::string& text = {}, int value = 0) {
        // The call only queues the action; runPending then carries it out, as at the end of a
        // frame.
        services.callForResult(action, value, text);
        services.runPending();
    }

    // The button that the next questions are answered with, counted from 0. Empty means the box
    // was closed without a choice.
    std::optional<int> choice;
    bool canPlayMovies = true;
    std::vector<Question> questions;
    std::vector<std::string> opened;
    std::vector<MovieRequest> movies;
    /// "action code text"
    std::vector<std::string> reports;
    // Comes after the lists and the choice, so they exist before the service gets hold of this
    // desktop.
    HostServices services{*this, pathOf("assets"), pathOf("Pictures/Game")};

private:
    std::optional<int> ask(const Question& question) override { return questions.push_back(question), choice; }
    bool openLink(const std::string& url) override { return opened.push_back(url), true; }
    void hideSplash() override {}
    bool startMovie(const MovieRequest& movie) override { return movies.push_back(movie), canPlayMovies; }
    void report(int code, const std::string& text, HostAction action) override {
        // A yes/no box with code 4 answered with no becomes "3 4 N"; an empty text leaves a space
        // at the end.
        reports.push_back(std::to_string(static_cast<int>(action)) + ' ' + std::to_string(code) + ' ' + text);
    }
};

TEST_F(Services, ThereIsNoAdvertisingAndNoAnalytics) {
    // Agrees to whatever might be asked, so a question here could not hide a link that would
    // follow it.
    choice = 0;
    for (const int action : {12, 19, 21, 22, 25, 31, 41, 42, 43, 92, 9999}) {
        request(HostAction{action}, "a,b,https://example.org/,1");
    }
    EXPECT_EQ(questions.size() + opened.size() + reports.size(), 0u);
    EXPECT_EQ(services.query(HostAction{79}, ""), "0");
    EXPECT_EQ(services.query(HostAction{102}, "5"), "{0,0}");
    EXPECT_NE(services.query(HostAction{36}, ""), "Y");
    EXPECT_NE(services.query(HostAction{57}, ""), "Y");
}

TEST_F(Services, OnlyWebAndMailLinksOpenAndOnlyWhenConfirmed) {
    // Closing the box and pressing the second button both count as a refusal.
    for (const std::optional<int> answer : {std::optional<int>(), std::optional(1)}) {
        choice = answer;
        request(HostAction::OpenUrl, "https://example.org/declined");
    }
    EXPECT_EQ(questions.back().safeButton, 1);

    // From here each question is agreed to, so whatever stays shut was refused for the link
    // itself.
    choice = 0;
    for (const char* url : {"file:///etc/passwd", "market://details", "--help", "", "javascript:go()",
                            "https://example.org/\n\nsomething else"}) {
        request(HostAction::OpenUrl, url);
    }
    request(HostAction::ShowForParentsDialog, "id|https://example.org/parents");
    // The address has a comma of its own. Only the first two fields and the last are cut off,
    // which leaves "?a=1,2" whole.
    request(HostAction::PromptForRating, ",,http://example.org/?a=1,2,0");
    // The subject is percent-encoded, so its "&bcc=" stays text and does not become another field
    // of the mail.
    request(HostAction::SendEmail, "us@example.org|好 V1&bcc=x");
    EXPECT_THAT(opened, ElementsAre("https://example.org/parents", "http://example.org/?a=1,2",
                                    "mailto:us@example.org?subject=%E5%A5%BD%20V1%26bcc%3Dx"));
}

TEST_F(Services, ALinkIsOneArgumentAndAMissingOpenerIsNoticed) {
    const std::string url = "https://example.org/?a=$(false)&b='c'";
    const std::string received = pathOf("received");
    // This folder does not exist yet, so no opener can be found.
    setenv("PATH", pathOf("bin").c_str(), 1);
    EXPECT_FALSE(launchLink(url));

    ASSERT_EQ(mkfifo(received.c_str(), S_IRWXU), 0);
    // Writes the number of arguments followed by the first one. A shell reading the link would
    // have changed its "$(false)" and its quotes.
    const std::string opener = writeFile("bin/xdg-open", "#!/bin/sh\necho \"$#$1\" > '" + received + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ASSERT_TRUE(launchLink(url));
    std::string line;
    // Opening the pipe waits until the opener writes to it, so there is no need to guess how long
    // it takes to start.
    std::getline(std::ifstream(received), line);
    EXPECT_EQ(line, '1' + url);
}

TEST_F(Services, BoxesWaitForTheEndOfTheFrameAndReportTheChoice) {
    services.call(HostAction::QuitPrompt, {});
    EXPECT_THAT(questions, IsEmpty());
    services.runPending();
    // Closed without a choice, this reports N, while the quit prompt before it reports nothing.
    request(HostAction::MessageYesNo, "Closed?", 4);
    choice = 0;
    request(HostAction::QuitPrompt);
    request(HostAction::MessageYesNo, "Title|Sure?", 5);
    EXPECT_THAT(questions.back(), FieldsAre("Title", "Sure?", SizeIs(2), 1));
    choice = 1;
    // The report counts buttons from 1, so choice 1, the second button, arrives as "2".
    request(HostAction::MessageThreeButtons, "Title|Which?|Cat|Dog", 6);
    EXPECT_THAT(questions.back().buttons, ElementsAre("Cat", "Dog"));
    request(HostAction::Camera, {}, 7);
    EXPECT_THAT(reports, ElementsAre("3 4 N", "16 0 ", "3 5 Y", "27 6 2", "30 7 "));
}

TEST_F(Services, SharingAndMailingSaveThePictureAndSayWhere) {
    const std::string picture = services.query(HostAction::TemporaryFolder, {}) + "screenshot.jpg";
    std::ofstream(picture) << "pixels";
    request(HostAction::SharePhoto, "id|" + picture + "|");
    request(HostAction::SendEmail, "|subject|body|" + picture);
    // The pictures are numbered upwards, so the second does not replace the first. Each must hold
    // the 6 bytes of "pixels".
    for (const int number : {1, 2}) {
        const fs::path kept = pathOf("Pictures/Game/Picture " + std::to_string(number) + ".jpg");
        EXPECT_EQ(fs::file_size(kept), 6u);
        EXPECT_THAT(questions.at(number - 1).text, HasSubstr(kept));
    }

    // The folder the game asks for is ignored, and the album's own is given.
    const std::string inAlbum = services.query(HostAction::AlbumFolder, "../elsewhere") + "a.jpg";
    EXPECT_EQ(inAlbum, pathOf("Pictures/Game/a.jpg"));
    request(HostAction::AddToAlbum, inAlbum);
    request(HostAction::AlbumSaveFinished);
    EXPECT_THAT(questions.back().text, HasSubstr(inAlbum));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Services, APictureThatWasNotSavedIsNotReportedAsSaved) {
    // Three ways to have no picture: none was added to the album, the mail names none, and the
    // file does not exist.
    request(HostAction::AlbumSaveFinished);
    request(HostAction::SendEmail, "|subject|body|");
    request(HostAction::SharePhoto, "id|/nowhere.jpg|");
    EXPECT_THAT(questions, AllOf(SizeIs(3), Each(Field(&Question::text, HasSubstr("could not be saved")))));
}

TEST_F(Services, TheMovieIsAnsweredExactlyOnce) {
    request(HostAction::PlayVideo, "a.mp4|skip.png|900,20,100,50|0,0,0,0");
    // The third part becomes the rectangle of the skip button; the fourth is not passed on.
    EXPECT_THAT(movies, ElementsAre(FieldsAre("a.mp4", "skip.png", FieldsAre(900, 20, 100, 50))));
    EXPECT_THAT(reports, IsEmpty());
    services.onMovieEnded();
    // A second end must not produce a second report.
    services.onMovieEnded();
    EXPECT_THAT(reports, SizeIs(1));

    canPlayMovies = false;
    // A movie that cannot start is answered at once, so the game does not wait for an end that
    // never comes.
    request(HostAction::PlayVideo, "");
    EXPECT_THAT(reports, ElementsAre("90 0 ", "90 0 "));
}

TEST_F(Services, FoldersAreListedFromTheAssets) {
    for (const char* name : {"b.png", "a.png", ".hidden.png", "c.txt", "folder.png/d.png"}) {
        writeFile(std::string("assets/icons/") + name);
    }
    // Sorted by name, with a bar after each. The hidden file, the other ending and the folder are
    // left out, although the folder's name ends in .png too.
    EXPECT_EQ(services.query(HostAction::ListFolder, "icons|.png"), "a.png|b.png|");
    EXPECT_EQ(services.query(HostAction::ListFolder, "nowhere|.png"), "");
}

TEST_F(Services, SavesGoWhereTheDesktopSays) {
    setenv("HOME", pathOf("home").c_str(), 1);
    // A relative path is not accepted here, so the default under the home folder is used.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(defaultDataFolder(), pathOf("home/.local/share/ravok"));
    EXPECT_EQ(defaultAlbumFolder(), pathOf("home/Pictures/Ravok Game"));

    setenv("XDG_DATA_HOME", "/data", 1);
    // Found in .config because XDG_CONFIG_HOME is unset. The pictures line comes second, and its
    // $HOME has to be filled in.
    writeFile("home/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/音乐\"\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_EQ(defaultDataFolder(), "/data/ravok");
    EXPECT_EQ(defaultAlbumFolder(), pathOf("home/图片/Ravok Game"));
}

} // namespace
} // namespace ravok
