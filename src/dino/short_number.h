#pragma once
// Numbers as the game writes them into diagnostic and HUD texts: the shortest decimal form that
// reads back as the same float ("0.5", "30", "-0.35").

#include <string>

namespace dino {

std::string shortNumber(float value);

}  // namespace dino
