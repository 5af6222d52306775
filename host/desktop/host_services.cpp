/*
 * Sorts the game's requests into two kinds: queries are answered at once, while calls are queued
 * until runPending serves them in order through the Desktop. Results of served calls go back
 * through its report. A request is one string whose parts are separated by bars or commas, and
 * fields cuts it up. Two things outlive a single request: the path of the picture being saved and
 * the debt of a movie result.
 */
#include "desktop/host_services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "desktop/links.h"

namespace ravok {
namespace {

namespace fs = std::filesystem;

/// Exactly `count` fields: missing ones are empty, and the last takes the rest of the text.
std::vector<std::string> fields(std::string_view text, size_t count, char separator = '|') {
    std::vector<std::string> result;
    // With a count of 2, "a|b|c" gives "a" and "b|c"; with a count of 3, "a" gives "a" and two
    // empty strings. The min calls turn a missing separator into the end of the text, so
    // remove_prefix never goes past it.
    while (result.size() + 1 < count) {
        const size_t end = std::min(text.find(separator), text.size());
        result.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    result.emplace_back(text);
    return result;
}

/// A box for "text" or "title|text".
Question titledQuestion(const std::string& request, std::vector<std::string> buttons) {
    const std::vector<std::string> parts = fields(request, 2);
    const bool hasTitle = request.find('|') != std::string::npos;
    // Counted before the buttons are moved into the question, since the moved-from vector can no
    // longer be relied on for its size.
    const int lastButton = static_cast<int>(buttons.size()) - 1;
    return {hasTitle ? parts[0] : kGameTitle, hasTitle ? parts[1] : request, std::move(buttons), lastButton};
}

/// The address in "a,b,url,flag", which may itself hold commas.
std::string ratingPage(const std::string& request) {
    // From "1,2,page?x=3,4,0" the first cut leaves "page?x=3,4,0", and dropping what follows the
    // last comma leaves "page?x=3,4".
    const std::string rest = fields(request, 3, ',')[2];
    return rest.substr(0, rest.rfind(','));
}

fs::path unusedPictureName(const fs::path& folder, const fs::path& extension) {
    std::error_code error;
    // Counts up from 1 until a name is free. If the check itself fails, exists returns false,
    // which ends the loop with that name, and the copy then shows whether it can be written.
    for (int number = 1;; ++number) {
        const fs::path name = (folder / ("Picture " + std::to_string(number))).concat(extension.string());
        if (!fs::exists(name, error)) {
            return name;
        }
    }
}

} // namespace

HostServices::HostServices(Desktop& desktop, fs::path assetsFolder, fs::path albumFolder)
    : m_desktop(desktop), m_assetsFolder(std::move(assetsFolder)), m_albumFolder(std::move(albumFolder)) {}

void HostServices::call(HostAction action, const std::string& text) {
    callForResult(action, 0, text);
}

void HostServices::callForResult(HostAction action, int value, const std::string& text) {
    // The text is captured by value because the caller's string may be gone by the time the
    // request runs.
    m_pending.emplace_back([this, action, value, text] { serve(action, value, text); });
}

void HostServices::runPending() {
    while (!m_pending.empty()) {
        // Taken off the queue before it runs, so a request that leads to new ones can add them
        // without disturbing this one. Those are served in the same loop.
        const std::function<void()> request = std::move(m_pending.front());
        m_pending.pop_front();
        request();
    }
}

// Carries out one queued request. For the questions, the value that came with the call goes back
// unchanged as the first argument of report. Actions that are not listed end here without a
// report.
void HostServices::serve(HostAction action, int value, const std::string& text) {
    switch (action) {
    case HostAction::SplashFinished:
        return m_desktop.hideSplash();
    case HostAction::PlayVideo:
        return playMovie(text);
    case HostAction::QuitPrompt:
        // Only "Quit" is reported; any other answer changes nothing.
        if (confirm("Do you want to stop playing?", "Quit", "Keep playing")) {
            m_desktop.report(0, {}, action);
        }
        return;

    case HostAction::Message:
    case HostAction::ShowAwardDialog:
        return showMessage(text);
    case HostAction::MessageYesNo:
        return m_desktop.report(value, askYesNo(text), action);
    case HostAction::MessageThreeButtons:
        return m_desktop.report(value, askThreeButtons(text), action);

    case HostAction::OpenUrl:
        return offerPage(text);
    case HostAction::ShowForParentsDialog:
        return offerPage(fields(text, 2)[1]);
    case HostAction::PromptForRating:
        return offerPage(ratingPage(text));
    case HostAction::SendEmail:
        return sendEmail(text);

    case HostAction::SharePhoto:
        return keepPicture(fields(text, 3)[1]);
    case HostAction::AddToAlbum:
        // Only remembered here: the box appears with AlbumSaveFinished, and a later path replaces
        // an earlier one.
        m_savedPicture = text;
        return;
    case HostAction::AlbumSaveFinished:
        // The exchange also clears the path, so a next save that writes nothing is not announced
        // with the old name.
        return tellWherePictureIs(std::exchange(m_savedPicture, {}));

    // The camera and the microphone are never used, and nobody is left waiting for them.
    case HostAction::Camera:
    case HostAction::StartRecording:
    case HostAction::PlayRecording:
        return m_desktop.report(value, {}, action);

    default:
        return;
    }
}

std::string HostServices::query(HostAction action, const std::string& text) {
    switch (action) {
    case HostAction::AlbumFolder:
        return albumFolder();
    case HostAction::TemporaryFolder:
        // Appending an empty name adds the closing slash. If the folder could not be made, the
        // reply stays empty instead of becoming "/".
        return m_temporaryFolder.path() / "";
    case HostAction::ListFolder:
        return listFolder(text);
    case HostAction::DeviceInformation:
        return std::string(ravok_version()) + " (Linux)";
    case HostAction::DeviceType:
    case HostAction::StoreName:
        return "Desktop";
    case HostAction::SystemUptime:
        // Dividing by a duration gives a plain number of whole seconds. On Linux the steady clock
        // counts from the start of the system.
        return std::to_string(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::seconds(1));
    case HostAction::BannerSize:
        return "{0,0}";
    case HostAction::IsMoreGameEnabled:
    case HostAction::IsOfferwallReady:
    case HostAction::BackPressed:
        return "0";
    case HostAction::IsBannerVisible:
    case HostAction::IsBannerOnScreen:
    case HostAction::IsNetworkAvailable:
    case HostAction::IsWifiAvailable:
        return "N";
    default:
        return {};
    }
}

// Boxes

void HostServices::tell(const std::string& text) {
    m_desktop.ask({kGameTitle, text, {"OK"}});
}

bool HostServices::confirm(const std::string& text, const std::string& yes, const std::string& no) {
    // The answer is the button's index, or nothing if none was chosen. An empty optional is not
    // equal to 0, so closing the box counts as a no.
    return m_desktop.ask({kGameTitle, text, {yes, no}, 1}) == 0;
}

void HostServices::showMessage(const std::string& request) {
    m_desktop.ask(titledQuestion(request, {"OK"}));
}

std::string HostServices::askYesNo(const std::string& request) {
    return m_desktop.ask(titledQuestion(request, {"Yes", "No"})) == 0 ? "Y" : "N";
}

/// Answers the number of the button, from 1, or "0" for none.
std::string HostServices::askThreeButtons(const std::string& request) {
    const std::vector<std::string> parts = fields(request, 5);
    Question question = titledQuestion(request, {"Yes", "No", "Cancel"});
    // Own labels start at the third field. "T|Sure?|Yes|No|" has an empty fifth field, which is
    // erased, so the box has two buttons. The question is rebuilt from the first two fields to
    // keep the labels out of its text.
    if (!parts[2].empty()) {
        std::vector<std::string> buttons(parts.begin() + 2, parts.end());
        std::erase(buttons, "");
        question = titledQuestion(parts[0] + '|' + parts[1], std::move(buttons));
    }
    // The second button has index 1 and gives "2"; no answer gives -1 + 1, so "0".
    return std::to_string(m_desktop.ask(question).value_or(-1) + 1);
}

// Links

void HostServices::offerLink(const std::string& url, const std::string& question) {
    // Each link that the game asks for passes this check before a question is shown. The order in
    // the second condition matters too: the link is opened only after "Open", and the last box
    // appears only if opening failed.
    if (!isOpenableLink(url)) {
        std::fputs("ravok: refused a link that is no web or mail address\n", stderr);
    } else if (confirm("For grown-ups: " + question, "Open", "Cancel") && !m_desktop.openLink(url)) {
        tell("No program could be found to open it.");
    }
}

void HostServices::offerPage(const std::string& url) {
    offerLink(url, "open this page in your web browser?\n\n" + url);
}

void HostServices::sendEmail(const std::string& request) {
    // Recipient, subject, body and attachment, in this order. A bar in the body would shift the
    // rest into the attachment, which alone can hold bars.
    const std::vector<std::string> mail = fields(request, 4);
    const std::string& recipient = mail[0];
    const std::string& attachment = mail[3];
    // A mail link cannot carry a picture, so it is saved for the parent to attach.
    if (recipient.empty() || !attachment.empty()) {
        keepPicture(attachment);
    } else {
        offerLink(mailLink(recipient, mail[1], mail[2]), "write to this address in your mail program?\n\n" + recipient);
    }
}

// Pictures

std::string HostServices::albumFolder() {
    std::error_code ignored; // A folder that could not be made shows when the picture is saved.
    fs::create_directories(m_albumFolder, ignored);
    return m_albumFolder / "";
}

void HostServices::keepPicture(const fs::path& picture) {
    // albumFolder makes the folder first, as copy_file does not create missing folders.
    const fs::path kept = unusedPictureName(albumFolder(), picture.extension());
    std::error_code error;
    const bool isCopied = fs::copy_file(picture, kept, error);
    // A copy that broke off, on a full disk for example, can leave part of a file behind.
    if (!isCopied) {
        fs::remove(kept, error);
    }
    tellWherePictureIs(isCopied ? kept : fs::path());
}

void HostServices::tellWherePictureIs(const fs::path& picture) {
    tell(picture.empty() ? "The picture could not be saved in\n\n" + m_albumFolder.string()
                         : "The picture was saved as\n\n" + picture.string());
}

// Takes "folder|ending" and answers each matching name followed by a bar: "levels|.txt" may give
// "a.txt|b.txt|". Without an ending all regular files match except hidden ones. Subfolders are not
// entered.
std::string HostServices::listFolder(const std::string& request) const {
    const std::vector<std::string> parts = fields(request, 2);
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that cannot be read gives the end iterator, and so an empty
    // reply instead of an exception.
    for (fs::directory_iterator entry(m_assetsFolder / parts[0], error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (entry->is_regular_file(error) && !name.starts_with('.') && name.ends_with(parts[1])) {
            names.push_back(name);
        }
    }
    // A directory is read in no particular order; sorting makes the reply the same each time.
    std::ranges::sort(names);
    std::string reply;
    for (const std::string& name : names) {
        reply += name + '|';
    }
    return reply;
}

// The movie

void HostServices::playMovie(const std::string& request) {
    const std::vector<std::string> parts = fields(request, 4);
    MovieRequest movie{parts[0], parts[1]};
    RavokArea& area = movie.skipArea;
    // The skip image needs a complete area. "10,20,64" yields only three numbers, so the image is
    // dropped and the half-filled area goes with no picture.
    if (std::sscanf(parts[2].c_str(), "%d,%d,%d,%d", &area.x, &area.y, &area.width, &area.height) != 4) {
        movie.skipImage.clear();
    }
    // Set before the movie starts, because onMovieEnded reports only while a result is owed. A
    // movie that cannot start is thus reported as ended.
    m_owesMovieResult = true;
    if (!m_desktop.startMovie(movie)) {
        onMovieEnded();
    }
}

void HostServices::onMovieEnded() {
    // Clearing the flag while reading it limits each movie to one report, even if its end is
    // announced twice.
    if (std::exchange(m_owesMovieResult, false)) {
        m_desktop.report(0, {}, HostAction::PlayVideo);
    }
}

} // namespace ravok
