/*
 * Rebuilds the UI draw list from the laid-out elements, then adds the joysticks that have no
 * Element. Within an element the images come first, then texts, then joysticks, and disabled
 * components are skipped. Images under an enabled button pass through withLook, which applies that
 * button's sprite and look.
 */
#include "engine/ui/draw_builder.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/input/joystick.h"
#include "engine/render/ui_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::ui {
namespace {

// Works on its own copy, so the Image component keeps its sprite. A look without a sprite of its
// own leaves the image's sprite in place.
UiImage withLook(UiImage image, const Button& button) {
  const ButtonLook look = button.look();
  if (look == ButtonLook::Pressed && button.pressedSprite()) image.sprite = button.pressedSprite();
  if (look == ButtonLook::Unusable && button.disabledSprite()) {
    image.sprite = button.disabledSprite();
  }
  return buttonImage(image, look);
}

void addStick(UiDrawList& list, const Joystick& stick, float alpha) {
  const JoystickView view = stick.view();
  JoystickLook look;
  look.centre = view.centre;
  look.radius = view.radius;
  look.knob = view.knob;
  look.alpha = view.alpha * alpha;
  addJoystick(list, look);
}

void addElement(UiDrawList& list, const LaidOut& item) {
  const GameObject& object = item.element->gameObject();
  // A button built of parts (a rim, a face, a shine) looks pressed or unusable as one.
  const Button* button = object.getComponentInParent<Button>();
  for (const Image* image : object.getComponents<Image>()) {
    if (!image->enabled()) continue;
    const UiImage data = image->drawData(item.rect, item.alpha);
    // A disabled Button component would report itself unusable, so the check lets its images draw
    // plainly instead.
    list.add(button && button->enabled() ? withLook(data, *button) : data);
  }
  for (const Text* text : object.getComponents<Text>()) {
    if (text->enabled()) list.add(text->drawData(item.rect, item.alpha));
  }
  for (const Joystick* stick : object.getComponents<Joystick>()) {
    if (stick->enabled()) addStick(list, *stick, item.alpha);
  }
}

}  // namespace

void buildDrawList(const World& world, const std::vector<LaidOut>& elements, UiDrawList& list) {
  list.clear();
  for (const LaidOut& item : elements) addElement(list, item);
  for (const Joystick* stick : Joystick::live()) {
    // The live list is not limited to one world, so sticks of other worlds are filtered out.
    if (&stick->world() != &world) continue;
    // A stick with an Element is left to the loop above. The others have no laid-out alpha, hence
    // the 1.
    if (!stick->gameObject().getComponent<Element>()) addStick(list, *stick, 1.0f);
  }
}

}  // namespace eng::ui
