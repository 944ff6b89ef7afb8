/*
 * Counts the presses holding a button and runs its handlers as they come and go. press and release
 * change the count, and click does both in a row. Handlers run through call, which logs a standard
 * exception and returns normally.
 */
#include "engine/ui/button.h"

#include <exception>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/ui/canvas_group.h"

namespace eng::ui {

Button::Button(const Button& other)
    : Component(other),
      interactable_(other.interactable_),
      onClick_(other.onClick_),
      onPress_(other.onPress_),
      onRelease_(other.onRelease_),
      pressedSprite_(other.pressedSprite_),
      disabledSprite_(other.disabledSprite_) {}

bool Button::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && !isDestroying() &&
         groupStateOf(gameObject()).interactable;
}

ButtonLook Button::look() const {
  if (!isInteractable()) return ButtonLook::Unusable;
  return isPressed() ? ButtonLook::Pressed : ButtonLook::Normal;
}

void Button::guardedClick(const Behaviour& receiver, const std::function<void()>& body) {
  eng::guarded(receiver.world(), receiver, "button click", body);
}

void Button::call(const Handler& handler, std::string_view what) {
  if (!handler) return;
  GameObject& object = gameObject();
  const Handler running = handler;  // the handler may rebind itself
  try {
    running(object);
  } catch (const std::exception& e) {
    logError("UI: [" + object.name() + " " + std::string(what) + "] " + e.what());
  }
}

void Button::press() {
  ++pressCount_;
  call(onPress_, "press");
}

void Button::release(bool click) {
  // A release without a press leaves the count at 0; at -1 the next press would only bring it to 0
  // and isPressed would stay false.
  if (pressCount_ > 0) --pressCount_;
  // Decided before the release handler runs, so a handler that disables the button does not cancel
  // this click.
  const bool clicked = click && isInteractable();
  call(onRelease_, "release");
  if (clicked) call(onClick_, "click");
}

bool Button::click() {
  if (!isInteractable()) return false;
  press();
  release(true);
  return true;
}

}  // namespace eng::ui
