#include "content/menu/dino_roster.h"

namespace content {

// A level pays 300 coins per level number plus half its damage score, so the first purchase
// comes after a level or two and the last after most of the city.
const std::array<DinoOffer, kRosterSize>& dinoRoster() {
  static const std::array<DinoOffer, kRosterSize> roster = {{
      {"T-Rex", 0},
      {"Raptor", 1000},
      {"Triceratops", 2000},
      {"Stegosaurus", 3500},
      {"Spinosaurus", 5000},
      {"Ankylosaurus", 7000},
      {"Brachiosaurus", 9000},
      {"Parasaurolophus", 12000},
      {"Allosaurus", 15000},
      {"Pachycephalosaurus", 20000},
  }};
  return roster;
}

}  // namespace content
