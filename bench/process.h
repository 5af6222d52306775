#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ravok::bench {

/// Runs `work` in a forked process and returns what that wrote to its standard output. Throws unless it ends well.
std::string outputOfChild(const std::string& purpose, const std::function<void()>& work);

/// Takes a measurement in a process of its own, as the game can be launched only once in each.
nlohmann::json measureInChild(const std::string& purpose, const std::function<nlohmann::json()>& measure);

} // namespace ravok::bench
