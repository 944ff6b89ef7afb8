#pragma once
// The ten playable dinosaurs as proportions and colours. Index order is the stored selection
// ("SelectedDinoG"): the menu's dinosaur page lists them in the same order.

#include <array>

#include <glm/glm.hpp>

namespace content {

// What makes a silhouette beyond the shared body plan.
enum class DinoFeature { None, Frill, Plates, Sail, Club, Crest, Dome, BrowHorns, Claws, Feathers };

struct DinoLook {
  const char* name;
  glm::vec4 skin;
  glm::vec4 belly;
  glm::vec4 accent;
  bool biped;
  glm::vec3 body;   // torso length (x), height, width
  float legLength;  // hip to ground
  float legThickness;
  float frontLegLength;  // quadrupeds; arms of bipeds
  float neckLength;
  float neckPitch;  // degrees up from the travel direction
  glm::vec3 head;   // skull length, height, width
  float tailLength;
  float tailThickness;
  DinoFeature feature;
  float height;  // world units from the ground to the model's highest point
};

inline constexpr int kDinoCount = 10;

const std::array<DinoLook, kDinoCount>& dinoLooks();

}  // namespace content
