#pragma once
// The pictures of the fifteen city levels for the level page: a view of the city from each
// level's start point where a renderer can draw one (drawn once, then kept on disk under
// $XDG_CACHE_HOME/stomp/levels, or ~/.cache/stomp/levels, by a fingerprint of what the city
// looks like, so a changed city gets new pictures), else a plain card tinted per level.

#include <cstdint>
#include <vector>

#include "engine/render/frame_data.h"

#include "menu/menu_script.h"

namespace content {

// Puts a picture into every entry of the level table that has none yet.
void fillLevelPictures(std::vector<MenuScript::Leveldata>& levels);

// The fingerprint the pictures are kept under: every mesh drawn with its place, colour and
// texture, and the light.
std::uint64_t cityFingerprint(const eng::FrameData& frame);

}  // namespace content
