#pragma once
// The menu's own pieces on top of the level pages' kit: the coin pill, the back button, round
// icon buttons, page titles, and the binding of a button to the menu controller's dispatch.

#include <string>

#include "content/level_ui/page_kit.h"
#include "content/ui_kit.h"
#include "engine/render/texture.h"

class MenuScript;

namespace eng {
class GameObject;
class World;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace content::menu_kit {

// The button's clicks go to the controller's dispatch, which tests the object's name.
eng::ui::Button& dispatchTo(eng::GameObject& button, MenuScript& menu);

// A pill with a coin and the balance; the label is named as every balance label is.
struct CoinPill {
  eng::GameObject* root = nullptr;
  eng::ui::Text* label = nullptr;
};
CoinPill coinPill(eng::World& world, eng::GameObject& parent, Fractions place);

// A more-games button: the click sound, then the store page of the maker's other apps.
void bindMoreGames(eng::GameObject& button, MenuScript& menu);

// "BACK" with an arrow, at the top left of `page` (a direct child: Back hides its parent).
eng::GameObject& backButton(eng::World& world, eng::GameObject& page, MenuScript& menu);

// A square button showing `icon`.
eng::GameObject& iconButton(eng::World& world, eng::GameObject& parent, std::string name,
                            const eng::TextureRef& icon, Fractions place, eng::vec4 colour);

// A plain bar of `size` canvas units centred `centre` units from the bottom-left corner of
// `parent`: scroll bar tracks and thumbs, whose position the strips move in canvas units.
eng::GameObject& cornerBar(eng::World& world, eng::GameObject& parent, std::string name,
                           eng::vec2 centre, eng::vec2 size, eng::vec4 colour);

// A bold title with a soft shadow.
eng::GameObject& title(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string text, Fractions place, float size,
                       eng::vec4 colour = pages::colours::kText);

}  // namespace content::menu_kit
