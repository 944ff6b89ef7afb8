#pragma once
// Plays the game in a window: real time, real input, real sound.

#include "app/options.h"

namespace eng {
class World;
}

namespace app {

class ScriptPlayer;

// Runs frames until the window closes (or the run length in `options` passes); 2 when no window
// can be opened.
int runWindowed(eng::World& world, const RunOptions& options, const ScriptPlayer& script);

}  // namespace app
