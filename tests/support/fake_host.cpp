/*
 * Stands in for the host program: it keeps a list of the requests and answers queries from a table
 * that tests can change. Constructing it makes it the toolkit's host and destroying it takes it
 * out again, so it has to outlive the game's use of it. Where the table has no entry, folder
 * listings come from the real file system and other queries get an empty string.
 */
#include "support/fake_host.h"

#include "platform/files/file_system.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// The request is a folder and a suffix parted by a bar, and each matching name in the reply is
// followed by a bar. For "a/|.mp3", the files x.mp3 and y.png give "x.mp3|".
std::string listFolder(const std::string& request) {
    const size_t bar = request.find('|');
    std::string reply;
    for (const std::string& name : FileSystem::instance().listFiles(request.substr(0, bar))) {
        if (name.ends_with(request.substr(bar + 1))) {
            reply += name + '|';
        }
    }
    return reply;
}

} // namespace

FakeHost::FakeHost(const std::string& folder)
    : m_replies{{HostAction::AlbumFolder, folder + "host-album/"},
                {HostAction::TemporaryFolder, folder + "host-temporary/"},
                {HostAction::DeviceInformation, "1.0 (Test)"},
                {HostAction::DeviceType, "Desktop"},
                {HostAction::StoreName, "Desktop"},
                {HostAction::BannerSize, "{0,0}"},
                {HostAction::IsMoreGameEnabled, "0"},
                {HostAction::IsBannerVisible, "N"},
                {HostAction::IsBannerOnScreen, "N"}} {
    FileSystem::instance().createFolders(m_replies[HostAction::AlbumFolder]);
    FileSystem::instance().createFolders(m_replies[HostAction::TemporaryFolder]);
    KZUtils::setHost(this);
}

FakeHost::~FakeHost() {
    // Leaves the toolkit no pointer to a destroyed host.
    KZUtils::setHost(nullptr);
}

void FakeHost::call(HostAction action, const std::string& text) {
    m_requests.push_back({action, text});
}

void FakeHost::callForResult(HostAction action, int value, const std::string& text) {
    // Recorded first, because the result below is delivered within this call and may lead to
    // further requests.
    m_requests.push_back({action, text, value});
    if (action == HostAction::PlayVideo && !m_holdsMovie) {
        KZUtils::onHostResult(0, {}, action);
    }
}

std::string FakeHost::query(HostAction action, const std::string& text) {
    if (action != HostAction::IsBannerOnScreen) {
        call(action, text);
    }
    // An entry in the table wins, even for ListFolder, so a test can replace a real listing.
    if (const auto reply = m_replies.find(action); reply != m_replies.end()) {
        return reply->second;
    }
    return action == HostAction::ListFolder ? listFolder(text) : std::string();
}

std::vector<std::string> FakeHost::textsOf(HostAction action) const {
    std::vector<std::string> texts;
    for (const Request& request : m_requests) {
        if (request.action == action) {
            texts.push_back(request.text);
        }
    }
    return texts;
}

} // namespace ravok
