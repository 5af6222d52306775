#pragma once

#include <functional>
#include <string>

namespace ravok {

class PBase;

/// Lets a particle effect go off for two seconds in the middle of the screen. `onGone` runs when its last spark has
/// died, or at once when it cannot be read, so that no game waits for ever.
void playFireworks(PBase& scene, const std::string& file, std::function<void()> onGone);

} // namespace ravok
