#pragma once
// SDL event to engine input event, kept apart from the window so it can be tested with
// synthetic SDL events.

#include <glm/glm.hpp>

#include "engine/platform/input_event.h"

union SDL_Event;

namespace eng {

// False for events the engine does not use. `drawable` is the drawable size in pixels,
// `pointScale` converts SDL's window points to drawable pixels.
bool translateSdlEvent(const SDL_Event& event, glm::ivec2 drawable, glm::vec2 pointScale,
                       InputEvent& out);

}  // namespace eng
