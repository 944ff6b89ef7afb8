#pragma once
// The autopilot's hands: what it holds on the sticks, the virtual buttons and the keys, and
// the buttons it taps. A hold that changes becomes one command, as an input script would carry
// it; holding the same thing again sends nothing.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

struct Command {
  enum class Kind { Click, Stick, Axis, Button, Key };
  Kind kind = Kind::Click;
  std::string name;   // button object, stick or virtual axis, virtual button or key
  float value = 0;    // stick, axis
  bool down = false;  // virtual button, key
};

class Hands {
 public:
  // A stick axis ("Horizontal", "Vertical", "CameraX", "CameraY") held at `value`, -1..1.
  void stick(std::string_view axis, float value);
  // A virtual axis of the cross-platform layer, as the arrow keys or a pad hold it.
  void axis(std::string_view axis, float value);
  void button(std::string_view name, bool down);  // "Fire1", "Jump"
  void key(std::string_view name, bool down);
  void click(std::string_view buttonObject);
  // Lets go of every stick, button and key.
  void letGo();

  float stickAt(std::string_view axis) const;
  bool holdingButton(std::string_view name) const;

  // The commands since the last call, in the order they were made.
  std::vector<Command> take();

 private:
  bool held(const std::string& slot) const;

  void hold(Command::Kind kind, std::string_view name, float value);

  std::map<std::string, float, std::less<>> sticks_;  // by "stick:" / "axis:"
  std::map<std::string, bool, std::less<>> held_;     // buttons and keys, by "button:" / "key:"
  std::vector<Command> pending_;
};

}  // namespace autoplay
