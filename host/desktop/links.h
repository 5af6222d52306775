#pragma once

#include <string>
#include <string_view>

namespace ravok {

/// Only web and mail links are ever handed to another program, and only ones that read as what they are.
bool isOpenableLink(std::string_view url);

/// Hands the link to the user's browser or mail program, as the one argument of xdg-open: no shell reads it. False when
/// that cannot be started.
bool launchLink(const std::string& url);

std::string mailLink(std::string_view recipient, std::string_view subject, std::string_view body);

} // namespace ravok
