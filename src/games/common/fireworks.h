#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ravok {

class PBase;

/// Lets a particle effect go off in the middle of the screen, for `seconds` or else for as long as its file says.
/// `onGone` runs when its last spark has died, or at once when it cannot be read, so that no game waits for ever.
void playFireworks(PBase& scene, const std::string& file, std::function<void()> onGone,
                   std::optional<float> seconds = 2.f);

} // namespace ravok
