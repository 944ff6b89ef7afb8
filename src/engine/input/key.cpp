/*
 * Translates between Key values and their names in both directions. A small table holds the keys
 * with irregular names, while letters, digits and function keys come from arrays whose positions
 * follow the order of the enum. Both lookups try the table first, then the arrays, and end in
 * Key::None or an empty name when nothing matches.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Order matters where a key has two names: keyName returns the first match, so Enter reads back as
// "return" although "enter" is accepted too.
constexpr std::array kNamedKeys{
    NamedKey{"up", Key::Up},
    NamedKey{"down", Key::Down},
    NamedKey{"left", Key::Left},
    NamedKey{"right", Key::Right},
    NamedKey{"space", Key::Space},
    NamedKey{"return", Key::Enter},
    NamedKey{"enter", Key::Enter},
    NamedKey{"escape", Key::Escape},
    NamedKey{"tab", Key::Tab},
    NamedKey{"backspace", Key::Backspace},
    NamedKey{"left shift", Key::LeftShift},
    NamedKey{"right shift", Key::RightShift},
    NamedKey{"left ctrl", Key::LeftCtrl},
    NamedKey{"right ctrl", Key::RightCtrl},
    NamedKey{"left alt", Key::LeftAlt},
    NamedKey{"right alt", Key::RightAlt},
};

// Position is meaning in this array and the two below: entry i stands for the first key plus i, so
// the enum must keep each run contiguous and in this order.
constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 12> kFunctionKeys{"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                         "f7", "f8", "f9", "f10", "f11", "f12"};

Key offset(Key first, std::size_t index) {
  return static_cast<Key>(static_cast<std::size_t>(first) + index);
}

template <std::size_t N>
Key findIn(const std::array<std::string_view, N>& names, std::string_view name, Key first) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return offset(first, i);
  }
  return Key::None;
}

template <std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, Key key, Key first) {
  // A key before `first` wraps to a huge unsigned index, so the one comparison with N rejects keys
  // on both sides of the run.
  const auto index = static_cast<std::size_t>(key) - static_cast<std::size_t>(first);
  return index < N ? names[index] : std::string_view{};
}

}  // namespace

Key keyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) return named.key;
  }
  for (Key found : {findIn(kLetters, lower, Key::A), findIn(kDigits, lower, Key::Num0),
                    findIn(kFunctionKeys, lower, Key::F1)}) {
    if (found != Key::None) return found;
  }
  return Key::None;
}

std::string_view keyName(Key key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return named.name;
  }
  for (std::string_view found : {nameIn(kLetters, key, Key::A), nameIn(kDigits, key, Key::Num0),
                                 nameIn(kFunctionKeys, key, Key::F1)}) {
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace eng
