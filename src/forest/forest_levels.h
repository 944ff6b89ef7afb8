#pragma once
// The ten forest levels in one place: each level's time limit and how many of each kind the
// dinosaur must bring down, with the scene tag and the name each kind goes by.

#include <array>
#include <cstddef>
#include <string_view>

namespace forest {

// The hunted kinds, in the order the target tracker and the contact handler declare their
// counts.
enum class Kind {
  Stag,
  Zebra,
  Tree,
  Sheep,
  Prasaaurolophs,
  Ankylosaurus,
  Stegosaurus,
  Apatosaurus,
  Bear,
  Cow,
};
inline constexpr std::size_t kKindCount = 10;
inline constexpr std::array<Kind, kKindCount> kKinds{
    Kind::Stag,         Kind::Zebra,       Kind::Tree,        Kind::Sheep, Kind::Prasaaurolophs,
    Kind::Ankylosaurus, Kind::Stegosaurus, Kind::Apatosaurus, Kind::Bear,  Kind::Cow,
};

inline constexpr int kLevelCount = 10;

struct Level {
  int seconds = 0;
  std::array<int, kKindCount> required{};  // by kind

  int requiredOf(Kind kind) const { return required[static_cast<std::size_t>(kind)]; }
  int total() const;
};

// Forest level `number` (1 to 10), or nullptr for any other number.
const Level* levelTable(int number);

// The tag the kind's objects carry in the scene ("Stag", ..., "DinoChild2", ...).
std::string_view kindTag(Kind kind);
// What the briefing and the HUD call the kind ("Stags", "Parasaurolophus", ...).
std::string_view kindName(Kind kind);

}  // namespace forest
