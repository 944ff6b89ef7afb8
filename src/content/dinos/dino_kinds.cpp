/*
 * Supplies the fixed table of dinosaur proportions and colours that the mesh and clip builders
 * work from. It is built on the first call and then shared by reference, so callers read the same
 * entries and nothing is copied.
 */
#include "content/dinos/dino_kinds.h"

namespace content {

const std::array<DinoLook, kDinoCount>& dinoLooks() {
  using glm::vec3;
  using glm::vec4;
  // Values are matched to DinoLook's fields by position alone. Reading the first entry after its
  // three colours: biped, torso 3.6 by 2.2 by 2.6, legs 2.6 long and 0.7 thick, arms 0.7, neck 1.0
  // at 45 degrees, then skull, tail, feature and height. Many neighbours are plain floats, so a
  // swapped pair or a reordered struct still compiles. A missing entry would be zero-filled with a
  // null name, while an extra one fails to compile.
  static const std::array<DinoLook, kDinoCount> looks = {{
      {"TRex", vec4(0.36f, 0.45f, 0.22f, 1), vec4(0.80f, 0.74f, 0.52f, 1),
       vec4(0.25f, 0.30f, 0.14f, 1), true, vec3(3.6f, 2.2f, 2.6f), 2.6f, 0.7f, 0.7f, 1.0f, 45,
       vec3(2.2f, 1.4f, 1.5f), 2.8f, 0.6f, DinoFeature::Claws, 9.0f},
      {"Raptor", vec4(0.85f, 0.52f, 0.20f, 1), vec4(0.95f, 0.88f, 0.70f, 1),
       vec4(0.35f, 0.18f, 0.10f, 1), true, vec3(2.6f, 1.4f, 1.5f), 2.2f, 0.4f, 1.1f, 1.2f, 45,
       vec3(1.4f, 0.7f, 0.8f), 2.5f, 0.35f, DinoFeature::Feathers, 8.0f},
      {"Triceratops", vec4(0.30f, 0.50f, 0.58f, 1), vec4(0.78f, 0.80f, 0.72f, 1),
       vec4(0.88f, 0.55f, 0.25f, 1), false, vec3(4.4f, 2.4f, 3.0f), 1.8f, 0.6f, 1.6f, 0.5f, 5,
       vec3(1.9f, 1.3f, 1.4f), 1.7f, 0.6f, DinoFeature::Frill, 8.0f},
      {"Stegosaurus", vec4(0.50f, 0.55f, 0.25f, 1), vec4(0.82f, 0.80f, 0.60f, 1),
       vec4(0.90f, 0.40f, 0.18f, 1), false, vec3(4.2f, 2.3f, 2.6f), 2.0f, 0.55f, 1.4f, 1.0f, -10,
       vec3(1.0f, 0.7f, 0.6f), 2.2f, 0.55f, DinoFeature::Plates, 8.5f},
      {"Spinosaurus", vec4(0.32f, 0.40f, 0.55f, 1), vec4(0.80f, 0.78f, 0.70f, 1),
       vec4(0.85f, 0.22f, 0.18f, 1), true, vec3(4.0f, 1.9f, 2.2f), 2.7f, 0.55f, 1.3f, 1.5f, 40,
       vec3(2.4f, 0.9f, 1.0f), 2.9f, 0.55f, DinoFeature::Sail, 10.0f},
      {"Ankylosaurus", vec4(0.55f, 0.42f, 0.28f, 1), vec4(0.78f, 0.70f, 0.55f, 1),
       vec4(0.35f, 0.28f, 0.20f, 1), false, vec3(3.8f, 2.0f, 3.0f), 1.7f, 0.6f, 1.6f, 0.4f, 0,
       vec3(1.3f, 0.9f, 1.3f), 1.8f, 0.5f, DinoFeature::Club, 8.0f},
      {"Brachiosaurus", vec4(0.45f, 0.52f, 0.50f, 1), vec4(0.78f, 0.80f, 0.75f, 1),
       vec4(0.30f, 0.36f, 0.34f, 1), false, vec3(4.6f, 2.6f, 3.6f), 2.6f, 0.8f, 3.2f, 6.0f, 62,
       vec3(1.2f, 0.7f, 0.7f), 2.5f, 0.6f, DinoFeature::None, 10.0f},
      {"Parasaurolophus", vec4(0.62f, 0.68f, 0.25f, 1), vec4(0.92f, 0.88f, 0.65f, 1),
       vec4(0.80f, 0.30f, 0.20f, 1), true, vec3(3.4f, 1.8f, 2.1f), 2.4f, 0.5f, 1.3f, 1.4f, 50,
       vec3(1.4f, 0.8f, 0.8f), 2.4f, 0.45f, DinoFeature::Crest, 9.0f},
      {"Allosaurus", vec4(0.62f, 0.30f, 0.22f, 1), vec4(0.88f, 0.78f, 0.62f, 1),
       vec4(0.30f, 0.15f, 0.12f, 1), true, vec3(3.4f, 1.9f, 2.2f), 2.5f, 0.55f, 1.0f, 1.0f, 40,
       vec3(1.9f, 1.0f, 1.1f), 2.8f, 0.5f, DinoFeature::BrowHorns, 9.0f},
      {"Pachycephalosaurus", vec4(0.52f, 0.38f, 0.62f, 1), vec4(0.86f, 0.80f, 0.86f, 1),
       vec4(0.95f, 0.80f, 0.30f, 1), true, vec3(2.8f, 1.7f, 2.0f), 2.2f, 0.5f, 0.9f, 1.0f, 45,
       vec3(1.2f, 1.0f, 1.0f), 2.1f, 0.45f, DinoFeature::Dome, 8.5f},
  }};
  // The table is a function-local static, so the reference stays valid while the program runs, and
  // first use from several threads still initialises it just once.
  return looks;
}

}  // namespace content
