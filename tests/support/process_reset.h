#pragma once

namespace ravok {

/// Puts the process back as a fresh one finds it: stops the game if it runs, ends the scene, and empties every cache,
/// singleton, counter and "shown once" flag that the game registered with `ProcessState`. The tests' own `main` calls
/// it after every test, so that no test sees what an earlier one left behind.
void resetProcessState();

} // namespace ravok
