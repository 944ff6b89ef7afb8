#pragma once
// The animals of the city parks and the forest, each with the tag the contact tables know it by.
// Mammals are built from a look of their own; the young dinosaurs reuse a playable dinosaur's
// part meshes, scaled down.

#include <array>

#include <glm/glm.hpp>

namespace content {

enum class AnimalKind {
  Stag,             // "Stag"
  Zebra,            // "Zebra"
  Sheep,            // "Sheep"
  Cow,              // "Cow"
  Bear,             // "Bear"
  Apatosaurus,      // "DinoChild1"
  Parasaurolophus,  // "DinoChild2"
  Stegosaurus,      // "DinoChild3"
  Ankylosaurus,     // "DinoChild5"
};
inline constexpr int kAnimalKindCount = 9;

enum class CoatFeature { None, Antlers, Stripes, Wool, Spots, Bulk };

// A four-legged mammal in life-size units, facing +X: torso length (x), height, width.
struct MammalLook {
  glm::vec4 coat;
  glm::vec4 belly;
  glm::vec4 accent;
  glm::vec3 body;
  float legLength;
  float legThickness;
  float neckLength;
  float neckPitch;  // degrees up from the travel direction
  glm::vec3 head;
  float tailLength;
  CoatFeature feature;
};

// How an animal takes the dinosaur's approach (RoamAnim1's designer values).
struct AnimalTemper {
  float speed = 2;           // walking speed, units per second
  bool towardsDino = false;  // look mode
  bool fixAngle = true;      // set: walks forward, clear: backs away facing the dinosaur
  bool hunt = false;         // runs at 8 instead of walking
};

struct AnimalKindInfo {
  const char* name;
  const char* tag;
  int dinoLook;       // index of the playable look it reuses, or -1 for a mammal
  float scale;        // of the young dinosaurs' look
  MammalLook mammal;  // mammals only
  AnimalTemper temper;
};

const AnimalKindInfo& animalKind(AnimalKind kind);
const char* animalTag(AnimalKind kind);
const std::array<AnimalKind, kAnimalKindCount>& allAnimalKinds();

}  // namespace content
