#pragma once
// Keyboard keys the game can ask about. W, A, S and D are not arrow keys: they move the
// keyboard thumb on the movement stick (see KeyThumb).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng {

// clang-format off
enum class Key : std::uint8_t {
  None,
  Up, Down, Left, Right,
  Space, Enter, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
};
// clang-format on

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// "up", "down", "left", "right", "space", a letter, a digit, "escape", "return" or "enter",
// "tab", "backspace", "left shift", "f1".."f12", ... (SDL's key names, any case). Key::None
// when the name is unknown.
Key keyFromName(std::string_view name);
// The lower-case name keyFromName reads back.
std::string_view keyName(Key key);

}  // namespace eng
