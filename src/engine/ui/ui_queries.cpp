/*
 * Answers by-name clicks and state dumps by walking the world's objects in scene order, with no
 * drawing or pointer routing involved. Both walks skip objects that are being destroyed or are
 * inactive in the hierarchy, and the per-object helpers rely on that filter instead of repeating
 * it.
 */
#include "engine/ui/ui_queries.h"

#include "engine/core/components.h"
#include "engine/core/world_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::ui {
namespace {

bool isUiObject(const GameObject& object) {
  return object.getComponent<Element>() || object.getComponent<Image>() ||
         object.getComponent<Text>() || object.getComponent<Button>();
}

// The largest alpha among the enabled graphics, times the canvas groups above; an object
// without graphics takes the groups' alpha alone.
bool visible(const GameObject& object) {
  const float group = groupStateOf(object).alpha;
  bool anyGraphic = false;
  float strongest = 0;
  for (const Image* image : object.getComponents<Image>()) {
    // Set even for a disabled graphic, so an object whose graphics are all disabled keeps
    // strongest at 0 and counts as hidden, not as one without graphics.
    anyGraphic = true;
    if (image->enabled()) strongest = std::max(strongest, image->alpha());
  }
  for (const Text* text : object.getComponents<Text>()) {
    anyGraphic = true;
    if (text->enabled()) strongest = std::max(strongest, text->alpha());
  }
  // An image at 0.5 beside a disabled text at 1, under groups at 0.5, gives 0.5 * 0.5 = 0.25:
  // visible.
  return (anyGraphic ? strongest : 1.0f) * group > 0;
}

UiObjectState stateOf(const GameObject& object) {
  UiObjectState state;
  state.name = object.name();
  state.visible = visible(object);
  // The optional fields stay empty when the component is absent, which keeps "no text" distinct
  // from an empty text.
  if (const Text* text = object.getComponent<Text>()) state.text = text->text();
  if (const Button* button = object.getComponent<Button>()) {
    state.interactable = button->isInteractable();
  }
  if (const Image* image = object.getComponent<Image>()) state.fill = image->fillAmount();
  return state;
}

}  // namespace

bool clickButton(World& world, std::string_view name) {
  for (const auto& object : eng::objects(world)) {
    if (object->isDestroying() || !object->activeInHierarchy() || object->name() != name) {
      continue;
    }
    for (Button* button : object->getComponents<Button>()) {
      // A refused click does not end the search: later buttons on this object, then later objects
      // of the same name, still get their turn.
      if (button->click()) return true;
    }
  }
  return false;
}

std::vector<UiObjectState> uiObjects(const World& world) {
  std::vector<UiObjectState> states;
  for (const auto& object : eng::objects(world)) {
    if (object->isDestroying() || !object->activeInHierarchy() || !isUiObject(*object)) continue;
    states.push_back(stateOf(*object));
  }
  return states;
}

}  // namespace eng::ui
