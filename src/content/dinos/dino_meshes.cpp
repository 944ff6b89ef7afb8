/*
 * Turns a dinosaur's proportions and colours into separate low-poly meshes, one for each movable
 * part. A request names a species and a part; the mesh is built the first time and kept for later
 * calls. Each part is drawn around its own origin with +X as the front: legs hang down from it,
 * the neck and tail grow away from it, and the head reaches forward. The feature of a look adds
 * shapes to the back, head or tail and also decides who has teeth. Some builders leave their last
 * transform set, so the order of parts within a mesh matters.
 */
#include "content/dinos/dino_meshes.h"

#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/city/palette.h"
#include "engine/render/mesh_builder.h"

namespace content::dino_meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace pal = palette;

namespace {

constexpr vec4 kEye{0.98f, 0.92f, 0.30f, 1};
constexpr vec4 kPupil{0.05f, 0.05f, 0.05f, 1};
constexpr vec4 kTooth{0.96f, 0.95f, 0.88f, 1};

// Turns first, then moves, so `at` is where the part's own origin ends up. Upright shapes point
// forward at -90 degrees and backward at 90.
glm::mat4 turnZ(vec3 at, float degrees) {
  return glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(degrees), {0, 0, 1});
}

// Teeth depend on the feature alone, in the skull and the jaw alike. A new feature gets none until
// it is added here.
bool carnivore(const DinoLook& d) {
  return d.feature == DinoFeature::Claws || d.feature == DinoFeature::Feathers ||
         d.feature == DinoFeature::Sail || d.feature == DinoFeature::BrowHorns;
}

void backFeature(MeshBuilder& b, const DinoLook& d) {
  // The torso box is centred on the origin, so its back lies at half its height.
  const float top = d.body.y * 0.5f;
  switch (d.feature) {
    case DinoFeature::Plates:
      // Two staggered rows, leaning out, as a stegosaur's plates stand.
      for (int i = 0; i < 8; ++i) {
        // Eight plates from -0.42 to 0.42 of the torso's length, evenly about the middle.
        const float x = -d.body.x * 0.42f + d.body.x * 0.12f * static_cast<float>(i);
        // The heights repeat as 1.2, 1.5, 1.5, 1.2.
        const float h = 1.0f + 0.5f * (i % 4 == 1 || i % 4 == 2 ? 1.0f : 0.4f);
        // Odd plates stand on +Z, even ones on -Z. The same sign drives the tilt, so each plate
        // leans away from the middle.
        const float side = i % 2 ? 1.0f : -1.0f;
        b.setTransform(glm::rotate(glm::translate(glm::mat4(1), {x, top - 0.1f, side * 0.25f}),
                                   glm::radians(side * 18.0f), {1, 0, 0}));
        b.cone({0, 0, 0}, 0.5f, h, 4, d.accent);
      }
      break;
    case DinoFeature::Sail:
      for (int i = 0; i < 7; ++i) {
        // Panels are 0.14 of the length wide but 0.13 apart, so neighbours overlap and the sail
        // has no slits.
        const float x = -d.body.x * 0.42f + d.body.x * 0.13f * static_cast<float>(i);
        // The middle panel is tallest: 0.9, 1.4, 1.9, 2.4 and back down to 0.9.
        const float h = 2.4f - std::abs(static_cast<float>(i) - 3.0f) * 0.5f;
        b.box({x, top + h * 0.5f, 0}, {d.body.x * 0.14f, h, 0.3f},
              i % 2 ? d.accent : pal::shade(d.accent, 0.8f));
      }
      break;
    case DinoFeature::Club:
      // Centred on the back's surface, so half of each knob is sunk in. The outer rows lie at 0.36
      // of the width from the middle.
      for (int i = 0; i < 4; ++i)
        for (const float z : {-0.6f, 0.0f, 0.6f})
          b.sphere({-d.body.x * 0.35f + d.body.x * 0.22f * static_cast<float>(i), top,
                    z * d.body.z * 0.6f},
                   0.3f, 3, 5, d.accent);
      break;
    case DinoFeature::Feathers:
      for (int i = 0; i < 5; ++i)
        b.box({-d.body.x * 0.35f + d.body.x * 0.18f * static_cast<float>(i), top + 0.1f, 0},
              {0.2f, 0.25f, d.body.z * 0.6f}, d.accent);
      break;
    // Looks without a shape on the back get three bands instead. At 1.02 of the width they stand
    // just clear of the flanks, which would otherwise hide them.
    default:
      for (int i = 0; i < 3; ++i)
        b.box({-d.body.x * 0.25f + d.body.x * 0.25f * static_cast<float>(i), top * 0.6f, 0},
              {0.25f, d.body.y * 0.4f, d.body.z * 1.02f}, d.accent);
      break;
  }
}

eng::MeshRef body(const DinoLook& d) {
  MeshBuilder b;
  b.occludingBox({0, 0, 0}, d.body, d.skin);
  b.box({d.body.x * 0.05f, -d.body.y * 0.3f, 0},
        {d.body.x * 0.8f, d.body.y * 0.45f, d.body.z * 1.04f}, d.belly);
  b.box({d.body.x * 0.35f, d.body.y * 0.1f, 0}, {d.body.x * 0.4f, d.body.y * 0.9f, d.body.z * 0.9f},
        d.skin);
  // Has to come last: the plates leave their transform set, and anything added afterwards would be
  // tilted with them.
  backFeature(b, d);
  return b.build();
}

eng::MeshRef neck(const DinoLook& d) {
  MeshBuilder b;
  const float base = std::min(d.body.y, d.body.z) * 0.38f;
  // The neck is drawn upright, so a pitch of 90 needs no turn and a pitch of 50 turns it by -40,
  // forward and down.
  b.setTransform(turnZ({0, 0, 0}, d.neckPitch - 90));
  // Runs 0.3 past the neck's length at both ends, so that the joints stay covered by torso and
  // head.
  b.frustum({0, -0.3f, 0}, base, base * 0.7f, d.neckLength + 0.6f, 8, d.skin);
  b.box({0.12f, d.neckLength * 0.5f, 0}, {base * 0.6f, d.neckLength, base * 1.5f}, d.belly);
  return b.build();
}

void headFeature(MeshBuilder& b, const DinoLook& d) {
  const vec3 h = d.head;
  switch (d.feature) {
    case DinoFeature::Frill:
      b.box({-h.x * 0.15f, h.y * 0.7f, 0}, {0.25f, h.y * 2.0f, h.z * 2.6f}, d.accent);
      for (const float z : {-h.z * 0.3f, h.z * 0.3f}) {
        // At -70 the horn points forward and 20 degrees upward.
        b.setTransform(turnZ({h.x * 0.2f, h.y * 0.5f, z}, -70));
        b.cone({0, 0, 0}, 0.16f, 1.3f, 6, kTooth);
      }
      b.setTransform(turnZ({h.x * 0.85f, h.y * 0.3f, 0}, -60));
      b.cone({0, 0, 0}, 0.14f, 0.6f, 6, kTooth);
      break;
    case DinoFeature::Crest:
      // A positive turn lays the crest backward, 25 degrees above level.
      b.setTransform(turnZ({h.x * 0.2f, h.y * 0.4f, 0}, 65));
      b.frustum({0, 0, 0}, 0.2f, 0.12f, 2.2f, 6, d.accent);
      break;
    case DinoFeature::Dome:
      b.sphere({h.x * 0.3f, h.y * 0.5f, 0}, h.y * 0.65f, 4, 8, d.accent);
      for (const float z : {-h.z * 0.4f, h.z * 0.4f})
        b.cone({-h.x * 0.1f, h.y * 0.3f, z}, 0.1f, 0.3f, 4, kTooth);
      break;
    case DinoFeature::BrowHorns:
      for (const float z : {-h.z * 0.3f, h.z * 0.3f})
        b.cone({h.x * 0.35f, h.y * 0.5f, z}, 0.16f, 0.45f, 4, d.accent);
      break;
    default:
      break;
  }
  // Several cases end with a turned transform; the reset lets the caller add more parts in head
  // space.
  b.resetTransform();
}

eng::MeshRef head(const DinoLook& d) {
  MeshBuilder b;
  const vec3 h = d.head;
  b.box({h.x * 0.35f, 0, 0}, {h.x * 0.75f, h.y, h.z}, d.skin);
  b.box({h.x * 0.8f, -h.y * 0.1f, 0}, {h.x * 0.45f, h.y * 0.7f, h.z * 0.8f}, d.skin);
  for (const float z : {-h.z * 0.5f, h.z * 0.5f}) {
    b.box({h.x * 0.45f, h.y * 0.22f, z}, {0.22f, 0.22f, 0.04f}, kEye);
    // The factor 1.04 moves the pupil further out than the eye on both sides, so it is not buried
    // in it.
    b.box({h.x * 0.48f, h.y * 0.22f, z * 1.04f}, {0.1f, 0.14f, 0.04f}, kPupil);
  }
  if (carnivore(d)) {
    for (int i = 0; i < 4; ++i)
      for (const float z : {-h.z * 0.35f, h.z * 0.35f})
        b.cone({h.x * (0.55f + 0.12f * static_cast<float>(i)), -h.y * 0.45f, z}, 0.06f, -0.18f, 4,
               kTooth);
  }
  headFeature(b, d);
  return b.build();
}

eng::MeshRef jaw(const DinoLook& d) {
  MeshBuilder b;
  const vec3 h = d.head;
  b.box({h.x * 0.5f, -h.y * 0.1f, 0}, {h.x * 0.95f, h.y * 0.25f, h.z * 0.8f}, d.belly);
  if (carnivore(d)) {
    for (int i = 0; i < 3; ++i)
      for (const float z : {-h.z * 0.3f, h.z * 0.3f})
        b.cone({h.x * (0.5f + 0.14f * static_cast<float>(i)), 0.02f, z}, 0.05f, 0.15f, 4, kTooth);
  }
  return b.build();
}

eng::MeshRef tail(const DinoLook& d, bool tip) {
  MeshBuilder b;
  const float r = d.tailThickness;
  b.setTransform(turnZ({0, 0, 0}, kTailDroop));
  if (!tip) {
    b.frustum({0, -0.2f, 0}, r, r * 0.55f, d.tailLength * 0.6f + 0.2f, 8, d.skin);
    b.box({0.0f, d.tailLength * 0.3f, 0}, {r * 0.5f, d.tailLength * 0.6f, r * 0.3f}, d.accent);
    return b.build();
  }
  // The tip starts with the radius at which the first section ends, 0.55 of the thickness, so the
  // tail tapers without a step. The sections take 60 and 40 percent of the length, and each begins
  // a little behind its origin to cover the joint.
  b.frustum({0, -0.1f, 0}, r * 0.55f, 0.06f, d.tailLength * 0.4f + 0.1f, 8, d.skin);
  if (d.feature == DinoFeature::Club) b.sphere({0, d.tailLength * 0.4f, 0}, 0.55f, 4, 7, d.accent);
  if (d.feature == DinoFeature::Plates) {
    for (const float z : {-1.0f, 1.0f}) {
      b.setTransform(turnZ({0, 0, 0}, kTailDroop) *
                     glm::rotate(glm::mat4(1), glm::radians(80.0f * z), {1, 0, 0}));
      b.cone({0, d.tailLength * 0.3f, 0}, 0.1f, 0.8f, 4, kTooth);
    }
  }
  return b.build();
}

eng::MeshRef leg(const DinoLook& d, float length, bool front) {
  MeshBuilder b;
  const float t = front ? d.legThickness * 0.8f : d.legThickness;
  if (d.biped && front) {
    // Small arms hanging forward and down, with claws.
    b.setTransform(turnZ({0, 0, 0}, -50));
    b.box({0, -length * 0.45f, 0}, {t * 0.5f, length * 0.9f, t * 0.5f}, d.skin);
    b.cone({0, -length * 0.9f, 0}, 0.06f, -0.25f, 4, kTooth);
    return b.build();
  }
  // Thigh, shin and foot overlap: the thigh reaches down to 0.59 of the length, the shin starts at
  // 0.47, and the foot's sole lies exactly at -length, so a leg as long as the hip is high meets
  // the ground.
  b.box({0, -length * 0.28f, 0}, {t * 1.5f, length * 0.62f, t * 1.3f}, d.skin);
  b.box({d.biped ? -0.12f : 0.0f, -length * 0.72f, 0}, {t * 0.85f, length * 0.5f, t * 0.85f},
        d.skin);
  b.box({t * 0.35f, -length + 0.12f, 0}, {t * 1.9f, 0.24f, t * 1.3f}, pal::shade(d.skin, 0.8f));
  if (d.biped) {
    for (const float z : {-t * 0.4f, 0.0f, t * 0.4f}) {
      // The claws sit on the foot's front edge, 0.35 + 0.95 = 1.3 times the thickness ahead, and
      // point forward.
      b.setTransform(turnZ({t * 1.3f, -length + 0.12f, z}, -90));
      b.cone({0, 0, 0}, 0.06f, 0.22f, 4, kTooth);
    }
  }
  return b.build();
}

eng::MeshRef buildPart(const DinoLook& d, Part which) {
  switch (which) {
    case Part::Body:
      return body(d);
    case Part::Neck:
      return neck(d);
    case Part::Head:
      return head(d);
    case Part::Jaw:
      return jaw(d);
    case Part::Tail:
      return tail(d, false);
    case Part::TailTip:
      return tail(d, true);
    case Part::Leg:
      return leg(d, d.legLength, false);
    case Part::FrontLeg:
      return leg(d, d.frontLegLength, true);
  }
  return nullptr;
}

}  // namespace

const eng::MeshRef& part(int species, Part which) {
  static std::map<std::pair<int, Part>, eng::MeshRef> cache;
  eng::MeshRef& mesh = cache[{species, which}];
  // The species is not checked, so it must be from 0 to kDinoCount - 1. References stay valid
  // while other parts are added, because a std::map does not move its entries.
  if (!mesh) mesh = buildPart(dinoLooks()[static_cast<std::size_t>(species)], which);
  return mesh;
}

}  // namespace content::dino_meshes
