#pragma once
// A UI button. A click is a press and a release on the same interactable button; it calls the
// bound handler with the button's own scene object, so one page controller can dispatch all
// its buttons by name. Press and release callbacks report the pointer going down and up on it
// (on-screen controls use them to hold virtual buttons). Handlers are guarded: an exception in
// one is logged and the UI goes on.
//
// The button tints its object's Image by its look (normal, pressed, unusable); optional sprites
// replace the image's sprite while pressed or unusable.

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/render/ui_widgets.h"

namespace eng::ui {

class Image;

class Button : public Component {
 public:
  using Handler = std::function<void(GameObject& button)>;

  Button() = default;
  // A copy (an instantiated prefab) keeps the handlers and looks, not a pointer holding it down.
  Button(const Button& other);

  // The flag alone; isInteractable() also asks the object and the canvas groups above it.
  bool interactableFlag() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Flag set, component enabled, object active and no canvas group above switching it off.
  bool isInteractable() const;

  void setOnClick(Handler handler) { onClick_ = std::move(handler); }
  void setOnPress(Handler handler) { onPress_ = std::move(handler); }
  void setOnRelease(Handler handler) { onRelease_ = std::move(handler); }
  // Binds a method of a behaviour (or any component) taking the button's object (as a
  // reference, pointer or Ref) or nothing.
  // A receiver that is gone by the time of the click is logged as a missing reference.
  template <class T, class Method>
  void bindClick(T& receiver, Method method);

  void setPressedSprite(TextureRef sprite) { pressedSprite_ = std::move(sprite); }
  void setDisabledSprite(TextureRef sprite) { disabledSprite_ = std::move(sprite); }
  const TextureRef& pressedSprite() const { return pressedSprite_; }
  const TextureRef& disabledSprite() const { return disabledSprite_; }

  ButtonLook look() const;
  bool isPressed() const { return pressCount_ > 0; }

  // ---- Pointer events, raised by the UI system and the input scripts. ----
  void press();
  // `click`: released over the button it was pressed on.
  void release(bool click);
  // The whole tap at once, as the input scripts' "click" does. False when not interactable.
  bool click();

 private:
  void call(const Handler& handler, std::string_view what);
  // Runs a bound behaviour's click under its world's guard, so a failure names the behaviour.
  static void guardedClick(const Behaviour& receiver, const std::function<void()>& body);

  bool interactable_ = true;
  Handler onClick_, onPress_, onRelease_;
  TextureRef pressedSprite_, disabledSprite_;
  int pressCount_ = 0;
};

template <class T, class Method>
void Button::bindClick(T& receiver, Method method) {
  static_assert(std::is_base_of_v<Component, T>, "bind a behaviour or another component");
  Ref<T> target(receiver);
  onClick_ = [target, method](GameObject& button) {
    T& to = *target;  // throws MissingReference once the receiver is gone
    const auto invoke = [&] {
      if constexpr (std::is_invocable_v<Method, T&, GameObject&>) {
        (to.*method)(button);
      } else if constexpr (std::is_invocable_v<Method, T&, GameObject*>) {
        (to.*method)(&button);
      } else if constexpr (std::is_invocable_v<Method, T&, Ref<GameObject>>) {
        (to.*method)(Ref<GameObject>(button));
      } else {
        (to.*method)();
      }
    };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      guardedClick(to, invoke);
    } else {
      invoke();
    }
  };
}

}  // namespace eng::ui
