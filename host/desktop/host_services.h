#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "desktop/desktop.h"
#include "desktop/folders.h"
#include "toolkit/host/host.h"

namespace ravok {

/// Answers the game's requests on a desktop.
///
/// This is a children's game: nothing here opens a network connection, and requests for advertising, analytics and
/// cross-promotion are accepted and dropped. Requests arrive in the middle of a frame, so whatever needs the screen
/// waits for `runPending`.
class HostServices : public Host {
public:
    HostServices(Desktop& desktop, std::filesystem::path assetsFolder, std::filesystem::path albumFolder);

    void call(HostAction action, const std::string& text) override;
    void callForResult(HostAction action, int value, const std::string& text) override;
    std::string query(HostAction action, const std::string& text) override;

    /// Call between frames.
    void runPending();
    void onMovieEnded();

private:
    void serve(HostAction action, int value, const std::string& text);

    void tell(const std::string& text);
    bool confirm(const std::string& text, const std::string& yes, const std::string& no);
    void showMessage(const std::string& request);
    std::string askYesNo(const std::string& request);
    std::string askThreeButtons(const std::string& request);
    void offerLink(const std::string& url, const std::string& question);
    void offerPage(const std::string& url);
    void sendEmail(const std::string& request);
    void keepPicture(const std::filesystem::path& picture);
    void tellWherePictureIs(const std::filesystem::path& picture);
    void playMovie(const std::string& request);

    std::string albumFolder();
    std::string listFolder(const std::string& request) const;

    Desktop& m_desktop;
    std::filesystem::path m_assetsFolder;
    std::filesystem::path m_albumFolder;
    TemporaryFolder m_temporaryFolder;
    std::deque<std::function<void()>> m_pending;
    /// What the album save in progress has written so far.
    std::filesystem::path m_savedPicture;
    bool m_owesMovieResult = false;
};

} // namespace ravok
