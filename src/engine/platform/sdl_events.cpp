/*
 * Maps one SDL event to one engine event without keeping any state. Pointer and touch coordinates
 * are converted to drawable pixels and flipped to a bottom-left origin, and names are lower-cased.
 * A false result means the event is to be ignored, whatever the output then holds. Two results are
 * provisional, the id of an added gamepad and the size after a resize; Window::pollEvents replaces
 * both.
 */
#include "engine/platform/sdl_events.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

namespace eng {
namespace {

std::string lowerCase(const char* text) {
  // A null name becomes an empty string, since std::string cannot be built from null.
  std::string out = text ? text : "";
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 may become.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Window point (top-left origin) to drawable pixel (bottom-left origin).
glm::vec2 toPixels(float x, float y, glm::ivec2 drawable, glm::vec2 scale) {
  // With a drawable 1200 high and a scale of 2, the point (10, 20) becomes (20, 1200 - 40) = (20,
  // 1160).
  return {x * scale.x, static_cast<float>(drawable.y) - y * scale.y};
}

float axisValue(Sint16 raw) {
  // The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped. Triggers
  // report 0 to 32767 and come out as 0..1.
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

bool translateSdlEvent(const SDL_Event& event, glm::ivec2 drawable, glm::vec2 pointScale,
                       InputEvent& out) {
  // Start from defaults, so that nothing from an event translated earlier into the same object
  // remains.
  out = InputEvent{};
  switch (event.type) {
    case SDL_QUIT:
      out.type = InputEventType::Quit;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      // The keycode follows the keyboard layout, so names match what the keys type, not where they
      // sit.
      out.name = lowerCase(SDL_GetKeyName(event.key.keysym.sym));
      out.repeat = event.key.repeat != 0;
      // Keys SDL has no name for are dropped, as the name is all that identifies a key to the
      // engine.
      return !out.name.empty();
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;  // the touch events carry it
      out.type = InputEventType::MouseMove;
      out.position = toPixels(static_cast<float>(event.motion.x),
                              static_cast<float>(event.motion.y), drawable, pointScale);
      // Movement is scaled like the position, but only its sign flips: there is no origin to
      // subtract from.
      out.delta = glm::vec2(event.motion.xrel * pointScale.x, -event.motion.yrel * pointScale.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Skips the clicks SDL synthesises from touches, which would otherwise arrive as both a
      // touch and a click.
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      out.type =
          event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
      out.button = event.button.button;
      out.position = toPixels(static_cast<float>(event.button.x),
                              static_cast<float>(event.button.y), drawable, pointScale);
      return true;
    case SDL_MOUSEWHEEL:
      out.type = InputEventType::MouseWheel;
      // Wheel steps, not pixels, so no scaling; the precise fields keep the fractions that smooth
      // wheels and touchpads send.
      out.delta = glm::vec2(event.wheel.preciseX, event.wheel.preciseY);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.type = event.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                 : event.type == SDL_FINGERUP ? InputEventType::TouchUp
                                              : InputEventType::TouchMove;
      out.finger = static_cast<long long>(event.tfinger.fingerId);
      // Touch coordinates are fractions of the window, top-left origin.
      out.position = glm::vec2(event.tfinger.x * static_cast<float>(drawable.x),
                               (1.0f - event.tfinger.y) * static_cast<float>(drawable.y));
      // Also fractions of the window: a dy of 0.1 on a drawable 1000 high is a delta of -100,
      // since SDL's y points down.
      out.delta = glm::vec2(event.tfinger.dx * static_cast<float>(drawable.x),
                            -event.tfinger.dy * static_cast<float>(drawable.y));
      out.pressure = event.tfinger.pressure;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      out.type = InputEventType::GamepadAxis;
      out.gamepad = event.caxis.which;
      out.name = lowerCase(SDL_GameControllerGetStringForAxis(
          static_cast<SDL_GameControllerAxis>(event.caxis.axis)));
      // The sign stays SDL's: a stick pushed down reads positive, unlike the y-up positions.
      out.value = axisValue(event.caxis.value);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.type = event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                        : InputEventType::GamepadButtonUp;
      out.gamepad = event.cbutton.which;
      out.name = lowerCase(SDL_GameControllerGetStringForButton(
          static_cast<SDL_GameControllerButton>(event.cbutton.button)));
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      out.type = InputEventType::GamepadAdded;
      // For this event SDL gives a device index, not the instance id that the removal, axis and
      // button events carry.
      out.gamepad = event.cdevice.which;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      out.type = InputEventType::GamepadRemoved;
      out.gamepad = event.cdevice.which;
      return true;
    case SDL_WINDOWEVENT:
      // SDL sends this for size changes made by the user and by the program alike.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.type = InputEventType::WindowResized;
        // The size the caller measured, which may predate this event.
        out.size = drawable;
        return true;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.type = InputEventType::FocusLost;
        return true;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.type = InputEventType::FocusGained;
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace eng
