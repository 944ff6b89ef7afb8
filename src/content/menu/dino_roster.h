#pragma once
// The ten dinosaurs as the dinosaur page sells them: display name and price in coins, in list
// order (the order of "SelectedDinoG" and of the models). The first is free and always owned.

#include <array>

namespace content {

struct DinoOffer {
  const char* name;
  int price;
};

inline constexpr int kRosterSize = 10;

const std::array<DinoOffer, kRosterSize>& dinoRoster();

}  // namespace content
