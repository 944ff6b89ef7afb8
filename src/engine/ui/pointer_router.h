#pragma once
// Routes this frame's pointer contacts: UI first, then the scene. A press goes to the topmost
// element under it that catches presses (a raycast-target image or text, or a button) in draw
// order; the nearest button on it or above it is pressed, if it is interactable. A press that
// hits no element goes to the world handler, and so do its drags and its release. Contacts
// that an on-screen joystick claimed are left alone.

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/world_pointer.h"

namespace eng::ui {

class Button;

class PointerRouter {
 public:
  void route(const Input& input, const std::vector<LaidOut>& elements,
             const WorldPointerHandler& world);
  // The topmost element under a canvas point that catches presses, or nullptr.
  static Element* hitTest(const std::vector<LaidOut>& elements, vec2 canvasPoint);
  // Whether a pointer is currently owned by the UI (pressed on an element).
  bool ownedByUi(int pointerId) const;

 private:
  struct Press {
    bool ui = false;
    Ref<Button> button;  // pressed button, if any
  };

  void begin(const PointerContact& contact, const Input& input,
             const std::vector<LaidOut>& elements, const WorldPointerHandler& world);
  void end(const PointerContact& contact, const Press& press, const Input& input,
           const std::vector<LaidOut>& elements, const WorldPointerHandler& world);

  std::map<int, Press> presses_;
};

}  // namespace eng::ui
