#pragma once
// Headless helpers: the input scripts' "click" and the state dump's "ui" part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace eng::ui {

// Clicks the first active, interactable button whose object has that name, in scene order.
// False when there is none (the caller logs the warning).
bool clickButton(World& world, std::string_view name);

// One active UI object (an object with an element, image, text or button) as the dump lists it.
struct UiObjectState {
  std::string name;
  std::optional<std::string> text;   // texts: the text as set, tags included
  bool visible = false;              // active, and some enabled graphic has alpha above 0
  std::optional<bool> interactable;  // buttons
  std::optional<float> fill;         // images: the fill amount
};

// Every active UI object, in scene order.
std::vector<UiObjectState> uiObjects(const World& world);

}  // namespace eng::ui
