#pragma once
// The pictures of the fifteen city levels for the level page: a view of the city from each
// level's start point where a renderer can draw one, else a plain card with the level's number.

#include <vector>

#include "menu/menu_script.h"

namespace content {

// Puts a picture into every entry of the level table that has none yet.
void fillLevelPictures(std::vector<MenuScript::Leveldata>& levels);

}  // namespace content
