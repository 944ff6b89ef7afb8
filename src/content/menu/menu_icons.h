#pragma once
// The menu's pictograms, painted once: a padlock, a gear, a speaker, a film clapper for the
// video bonus, a trophy, a left arrow and a play triangle.

#include "engine/render/texture.h"

namespace content::menu_icons {

const eng::TextureRef& padlock();
const eng::TextureRef& gear();
const eng::TextureRef& speaker();
const eng::TextureRef& video();
const eng::TextureRef& trophy();
const eng::TextureRef& leftArrow();
const eng::TextureRef& rightArrow();

}  // namespace content::menu_icons
