/*
 * Checks, builds and launches web and mail links. The check and the launch are separate steps:
 * launchLink does not test its argument, so callers must ask isOpenableLink first. Mail links are
 * built with their parts percent-encoded, which keeps spaces and marks such as & from changing the
 * link's structure.
 */
#include "desktop/links.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ravok {
namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-._~@";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which would make a bad index into the digits. The two
        // bytes of "é" become %C3%A9, and a space becomes %20.
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(character) != std::string::npos) {
            encoded += character;
        } else {
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
        }
    }
    return encoded;
}

} // namespace

bool isOpenableLink(std::string_view url) {
    const bool hasKnownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Refuses spaces, control characters and line breaks anywhere in the link. Bytes from 0x80 up
    // pass.
    return hasKnownScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; });
}

bool launchLink(const std::string& url) {
    // SDL has this too, but reports success even where xdg-open is not installed.
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // The detached thread below waits for this process, which would otherwise stay behind as a
    // zombie after it ends.
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    // It may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::string mailLink(std::string_view recipient, std::string_view subject, std::string_view body) {
    std::string link = "mailto:" + percentEncoded(recipient) + "?subject=" + percentEncoded(subject);
    return body.empty() ? link : link + "&body=" + percentEncoded(body);
}

} // namespace ravok
