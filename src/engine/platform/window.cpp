/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's event queue into engine
 * events. Opening goes in a fixed order: driver hint, subsystems, GL attributes, window, context,
 * swap interval; the destructor takes down the context and window before the subsystems. The
 * context can be released on one thread and made current on another, which is how the render
 * thread takes it over. Polling also opens and closes gamepads and handles the fullscreen key.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"

namespace eng {

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    // Reads SDL's error text first, before a later SDL call can replace it.
    const std::string text = why + ": " + SDL_GetError();
    logError("platform: [window] " + text);
    if (error) *error = text;
    return nullptr;
  };
  if (config.offscreen) {
    // The override priority beats the SDL_VIDEODRIVER environment variable. It has to be set
    // before the video subsystem starts, which is when the driver is chosen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // an earlier offscreen window set it
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail("SDL video did not start");
  }
  if (!config.offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no gamepads is fine

  // These attributes apply to windows and contexts created afterwards, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws depth into its own target
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
  std::unique_ptr<Window> window(new Window());
  // Set before anything below can fail: the destructor then runs on the half-built window and
  // reads config_ to decide which subsystems to quit.
  window->config_ = config;
  window->fullscreen_ = config.fullscreen;
  window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
  if (!window->window_) return fail("cannot create the window");
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) return fail("cannot create an OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(window->window_, window->context_);
  if (!config.offscreen) {
    // Adaptive vsync first; plain vsync when the driver has no late swaps.
    if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
  }
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for; either may be null after a failed open.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts each subsystem's users, so this does not shut it down under another window that
  // still uses it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!config_.offscreen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void Window::releaseCurrent() {
  // A null context leaves none current on the calling thread, so another thread can take it.
  SDL_GL_MakeCurrent(window_, nullptr);
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void Window::setFullscreen(bool on) {
  if (config_.offscreen || on == fullscreen_) return;
  // The desktop variant keeps the monitor's mode. The flag changes only on success, so after a
  // refusal the next toggle tries the same switch again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = on;
  } else {
    logWarning(std::string("platform: [window] fullscreen switch refused: ") + SDL_GetError());
  }
}

void Window::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void Window::openGamepad(int deviceIndex) {
  // Joysticks without a controller mapping are passed over. The handle is not stored; removal
  // finds it again by instance id.
  if (SDL_IsGameController(deviceIndex)) SDL_GameControllerOpen(deviceIndex);
}

void Window::pollEvents(InputEvents& events) {
  SDL_Event event;
  const glm::ivec2 size = drawableSize();
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // SDL reports the pointer in window points; the renderer works in drawable pixels.
  const glm::vec2 pointScale(windowW > 0 ? static_cast<float>(size.x) / windowW : 1.0f,
                             windowH > 0 ? static_cast<float>(size.y) / windowH : 1.0f);
  while (SDL_PollEvent(&event)) {
    // SDL sends axis and button events only for controllers that have been opened.
    if (event.type == SDL_CONTROLLERDEVICEADDED) openGamepad(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    }
    InputEvent translated;
    if (!translateSdlEvent(event, size, pointScale, translated)) continue;
    // The size measured before the loop is stale once a resize is in the queue, so ask again.
    if (translated.type == InputEventType::WindowResized) translated.size = drawableSize();
    if (translated.type == InputEventType::GamepadAdded) {
      // Swaps the device index for the instance id, so the game can match this event with the
      // gamepad's later ones.
      translated.gamepad = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
    }
    // Repeats are skipped so that holding the key switches once. The event is still appended
    // below, so the game sees F11 too.
    if (translated.type == InputEventType::KeyDown && translated.name == "f11" &&
        !translated.repeat) {
      setFullscreen(!fullscreen_);
    }
    events.push_back(std::move(translated));
  }
}

}  // namespace eng
