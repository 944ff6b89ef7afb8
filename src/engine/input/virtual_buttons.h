#pragma once
// The cross-platform layer's named buttons ("Jump", "Fire1"). Several sources can hold a button
// at once (a key, the gamepad, an on-screen control, a script); it is held while any of them
// holds it, and goes down or up when the first source presses or the last one lets go.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {

enum class ButtonSource : std::uint8_t { Key = 1, Gamepad = 2, Screen = 4, Script = 8 };

class VirtualButtons {
 public:
  void beginFrame();
  // False (nothing changes) when the button already went the other way this frame, unless
  // `force`: queued events wait for the next frame, on-screen controls apply at once.
  bool apply(std::string_view name, ButtonSource source, bool down, bool force = false);
  void releaseAll();

  bool held(std::string_view name) const;
  bool down(std::string_view name) const;
  bool up(std::string_view name) const;

 private:
  struct State {
    std::uint8_t sources = 0;
    bool down = false;
    bool up = false;
  };
  const State* find(std::string_view name) const;

  std::map<std::string, State, std::less<>> buttons_;
};

}  // namespace eng
