/*
 * Holds the fixed data of the animal kinds: name, tag, look and temper. The enum value is used
 * directly as an index into one table, and the mesh, clip and placement code branch on dinoLook
 * from the row they get back.
 */
#include "content/life/animal_kinds.h"

namespace content {

using glm::vec3;
using glm::vec4;

namespace {

// Fills the mammal slot of the dinosaur rows. Its sizes are all zero, so check dinoLook before
// building anything from it.
constexpr MammalLook kNoMammal{};

// Rows must stay in the order of AnimalKind. A missing row would still compile and leave a zeroed
// entry with a null name and tag. The dinosaur rows' 6, 7, 3 and 5 are positions in dinoLooks(),
// so reordering that list changes these animals too.
const std::array<AnimalKindInfo, kAnimalKindCount>& table() {
  // Skittish animals flee facing away; the bear backs off watching the dinosaur; the cow ambles.
  static const std::array<AnimalKindInfo, kAnimalKindCount> kinds = {{
      {"Stag",
       "Stag",
       -1,
       1,
       {vec4(0.55f, 0.36f, 0.20f, 1), vec4(0.85f, 0.75f, 0.60f, 1), vec4(0.80f, 0.72f, 0.55f, 1),
        vec3(1.5f, 0.7f, 0.5f), 0.95f, 0.09f, 0.55f, 55, vec3(0.5f, 0.28f, 0.24f), 0.15f,
        CoatFeature::Antlers},
       {3.5f, false, true, true}},
      {"Zebra",
       "Zebra",
       -1,
       1,
       {vec4(0.93f, 0.93f, 0.90f, 1), vec4(0.95f, 0.95f, 0.93f, 1), vec4(0.08f, 0.08f, 0.09f, 1),
        vec3(1.7f, 0.8f, 0.55f), 0.9f, 0.1f, 0.65f, 50, vec3(0.6f, 0.3f, 0.26f), 0.45f,
        CoatFeature::Stripes},
       {3.0f, false, true, true}},
      {"Sheep",
       "Sheep",
       -1,
       1,
       {vec4(0.93f, 0.91f, 0.84f, 1), vec4(0.86f, 0.84f, 0.78f, 1), vec4(0.18f, 0.16f, 0.15f, 1),
        vec3(1.0f, 0.6f, 0.6f), 0.45f, 0.07f, 0.22f, 35, vec3(0.36f, 0.24f, 0.2f), 0.12f,
        CoatFeature::Wool},
       {1.6f, false, true, false}},
      {"Cow",
       "Cow",
       -1,
       1,
       {vec4(0.95f, 0.94f, 0.90f, 1), vec4(0.95f, 0.78f, 0.75f, 1), vec4(0.12f, 0.10f, 0.10f, 1),
        vec3(1.9f, 1.0f, 0.8f), 0.7f, 0.13f, 0.35f, 20, vec3(0.55f, 0.38f, 0.34f), 0.6f,
        CoatFeature::Spots},
       {1.2f, false, true, false}},
      {"Bear",
       "Bear",
       -1,
       1,
       {vec4(0.36f, 0.24f, 0.15f, 1), vec4(0.30f, 0.20f, 0.12f, 1), vec4(0.55f, 0.42f, 0.30f, 1),
        vec3(1.7f, 1.0f, 0.9f), 0.6f, 0.18f, 0.3f, 15, vec3(0.55f, 0.45f, 0.45f), 0.1f,
        CoatFeature::Bulk},
       {1.8f, false, false, false}},
      {"Apatosaurus", "DinoChild1", 6, 0.55f, kNoMammal, {1.5f, false, true, false}},
      {"Parasaurolophus", "DinoChild2", 7, 0.5f, kNoMammal, {3.0f, false, true, true}},
      {"Stegosaurus", "DinoChild3", 3, 0.5f, kNoMammal, {1.6f, false, false, false}},
      {"Ankylosaurus", "DinoChild5", 5, 0.5f, kNoMammal, {1.4f, false, false, false}},
  }};
  return kinds;
}

}  // namespace

// There is no range check: the kind must be one of the enumerators.
const AnimalKindInfo& animalKind(AnimalKind kind) {
  return table()[static_cast<std::size_t>(kind)];
}

const char* animalTag(AnimalKind kind) {
  return animalKind(kind).tag;
}

// Lists the kinds in enum order for callers that loop over them; a new kind needs an entry here, a
// table row and a higher kAnimalKindCount.
const std::array<AnimalKind, kAnimalKindCount>& allAnimalKinds() {
  static const std::array<AnimalKind, kAnimalKindCount> kinds = {
      AnimalKind::Stag,
      AnimalKind::Zebra,
      AnimalKind::Sheep,
      AnimalKind::Cow,
      AnimalKind::Bear,
      AnimalKind::Apatosaurus,
      AnimalKind::Parasaurolophus,
      AnimalKind::Stegosaurus,
      AnimalKind::Ankylosaurus,
  };
  return kinds;
}

}  // namespace content
