#pragma once
// The look of the level's pages: a dimmed backdrop, a rounded card with a drop shadow and a
// coloured header band, bold titles, pill buttons and label/value rows. Places are fractions of
// the parent, as in ui_kit.h.

#include <string>

#include "content/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content::pages {

namespace colours {
inline constexpr eng::vec4 kCard{0.11f, 0.14f, 0.22f, 0.97f};
inline constexpr eng::vec4 kShadow{0, 0, 0, 0.45f};
inline constexpr eng::vec4 kDim{0.02f, 0.03f, 0.06f, 0.62f};
inline constexpr eng::vec4 kGold{1.0f, 0.80f, 0.20f, 1};
inline constexpr eng::vec4 kGreen{0.22f, 0.72f, 0.30f, 1};
inline constexpr eng::vec4 kOrange{0.96f, 0.52f, 0.13f, 1};
inline constexpr eng::vec4 kBlue{0.20f, 0.48f, 0.90f, 1};
inline constexpr eng::vec4 kRed{0.86f, 0.20f, 0.20f, 1};
inline constexpr eng::vec4 kPurple{0.52f, 0.32f, 0.85f, 1};
inline constexpr eng::vec4 kGrey{0.36f, 0.40f, 0.48f, 1};
inline constexpr eng::vec4 kText{0.96f, 0.97f, 1.0f, 1};
inline constexpr eng::vec4 kSoftText{0.75f, 0.80f, 0.90f, 1};
inline constexpr eng::vec4 kPlate{1, 1, 1, 0.07f};
}  // namespace colours

// A full-screen page root (no graphic of its own), hidden unless `shown`.
eng::GameObject& pageRoot(eng::World& world, eng::GameObject* parent, std::string name,
                          bool shown = false);
// The page's dimmed backdrop; it also swallows presses meant for the play under it.
eng::GameObject& backdrop(eng::World& world, eng::GameObject& page);

struct Card {
  eng::GameObject* root = nullptr;    // the card (its shadow is the sibling before it)
  eng::GameObject* header = nullptr;  // the coloured band along its top
};
// A card at `place` with a header band of `accent` holding `title`.
Card card(eng::World& world, eng::GameObject& page, std::string name, Fractions place,
          eng::vec4 accent, std::string title);

// A pill button with a bold label and a darker lower rim.
eng::GameObject& pillButton(eng::World& world, eng::GameObject& parent, std::string name,
                            std::string label, Fractions place, eng::vec4 colour,
                            float labelSize = 30);

// A left label and a right value on a faint plate; returns the value's object.
eng::GameObject& valueRow(eng::World& world, eng::GameObject& parent, std::string name,
                          std::string label, Fractions place, eng::vec4 valueColour,
                          float size = 30);

// An image showing `sprite` at `place`.
eng::GameObject& picture(eng::World& world, eng::GameObject& parent, std::string name,
                         const eng::TextureRef& sprite, Fractions place);

// Left-aligned text.
eng::GameObject& leftText(eng::World& world, eng::GameObject& parent, std::string name,
                          std::string text, Fractions place, TextStyle style);

// The button of the object named `name` under `root`; logs an error and returns null when there
// is none, so a page that was renamed or rebuilt shows up instead of a button that does nothing.
eng::ui::Button* buttonNamed(eng::GameObject& root, const char* name);

// Runs `bind` on the button named `name` under `root` (see buttonNamed).
template <class Bind>
void withButton(eng::GameObject& root, const char* name, Bind bind) {
  if (eng::ui::Button* button = buttonNamed(root, name)) bind(*button);
}

// A coin and a star, painted once.
const eng::TextureRef& coinSprite();
const eng::TextureRef& starSprite();
const eng::TextureRef& arrowSprite();
// Fully transparent, for images whose sprite comes later.
const eng::TextureRef& clearSprite();

}  // namespace content::pages
