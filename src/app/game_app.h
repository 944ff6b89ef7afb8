#pragma once
// Runs the game: sets up stored progress, the ad service and the world with its systems, then
// plays frames headless (fixed frame time) or in a window.

#include "app/options.h"

namespace app {

// Returns the process exit status: 0 for a clean run, 2 when the run cannot start.
int runGame(const RunOptions& options);

}  // namespace app
