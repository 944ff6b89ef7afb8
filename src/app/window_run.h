#pragma once
// Plays the game in a window: real time, real input, real sound.

#include <string>

#include "app/options.h"

namespace eng {
class World;
}

namespace app {

class ScriptPlayer;
class SessionRecorder;

// Opens the window, loads the scene `start` (so the scene can use what the window offers: the
// graphics memory, pictures drawn offscreen), then runs frames until the window closes (or the
// run length in `options` passes); 2 when no window can be opened. With a recorder, every
// event and every frame's length go into it.
int runWindowed(eng::World& world, const RunOptions& options, const ScriptPlayer& script,
                const std::string& start, SessionRecorder* recorder = nullptr);

}  // namespace app
