/*
 * Builds the low-poly parts of a mammal from the proportions in its MammalLook. mammalRigOf says
 * where the joints sit, and the part builders model each mesh around its own joint at the origin,
 * so the two must agree on lengths and angles. The coat feature adds marks to the torso, neck and
 * head. Finished meshes are cached by kind and part.
 */
#include "content/life/animal_meshes.h"

#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/city/palette.h"
#include "engine/render/mesh_builder.h"

namespace content {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace pal = palette;

// The torso box is centred on its joint, so raising it by 0.35 of its height sinks the leg tops
// into it. For the stag the joint is at 0.95 + 0.7 * 0.35 = 1.195 and the underside at 0.845,
// below the hips at 0.95. Hips sit exactly one leg length up, which puts the hooves on the ground.
MammalRig mammalRigOf(const MammalLook& m) {
  MammalRig rig;
  rig.body = {0, m.legLength + m.body.y * 0.35f, 0};
  rig.neck = {m.body.x * 0.42f, m.body.y * 0.2f, 0};
  const float pitch = glm::radians(m.neckPitch);
  // The far end of the neck: the stag's 0.55 at 55 degrees gives about (0.32, 0.45). neck() tilts
  // its mesh by the same pitch, so the head stays attached.
  rig.head = m.neckLength * vec3(std::cos(pitch), std::sin(pitch), 0);
  rig.tail = {-m.body.x * 0.5f, m.body.y * 0.3f, 0};
  rig.frontHip = {m.body.x * 0.36f, m.legLength, m.body.z * 0.3f};
  rig.backHip = {-m.body.x * 0.36f, m.legLength, m.body.z * 0.3f};
  return rig;
}

namespace animal_meshes {

namespace {

constexpr vec4 kEye{0.06f, 0.05f, 0.05f, 1};
constexpr vec4 kHoof{0.16f, 0.13f, 0.11f, 1};
constexpr vec4 kHorn{0.90f, 0.86f, 0.74f, 1};
constexpr vec4 kPink{0.92f, 0.66f, 0.64f, 1};

// Rotates about the part's own origin first and then moves it to the given point.
glm::mat4 turnZ(vec3 at, float degrees) {
  return glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(degrees), {0, 0, 1});
}

void coatMarks(MeshBuilder& b, const MammalLook& m) {
  const vec3 s = m.body;
  switch (m.feature) {
    case CoatFeature::Stripes:
      for (int i = 0; i < 7; ++i) {
        // Seven stripes run from -0.42 to +0.42 of the length; on the zebra's 1.7 that is -0.714
        // to 0.714 in steps of 0.238.
        const float x = -s.x * 0.42f + s.x * 0.14f * static_cast<float>(i);
        // A width of 1.03 brings the stripes out past the torso at 1.0 and the belly at 1.02;
        // equal widths would make the faces coincide and flicker.
        b.box({x, s.y * 0.08f, 0}, {s.x * 0.05f, s.y * 0.86f, s.z * 1.03f}, m.accent);
      }
      break;
    case CoatFeature::Spots:
      for (int i = 0; i < 4; ++i) {
        const float x = -s.x * 0.3f + s.x * 0.2f * static_cast<float>(i);
        // Spots alternate between the flanks. Each is centred on the flank plane and 0.04 thick,
        // so half of it stands out.
        const float side = i % 2 ? 1.0f : -1.0f;
        b.box({x, s.y * (0.1f + 0.1f * static_cast<float>(i % 3)), side * s.z * 0.5f},
              {s.x * 0.16f, s.y * 0.35f, 0.04f}, m.accent);
      }
      b.box({s.x * 0.05f, s.y * 0.5f, 0}, {s.x * 0.25f, 0.04f, s.z * 0.5f}, m.accent);
      break;
    case CoatFeature::Wool:
      // Six overlapping balls in two rows. On the sheep the radius is 0.3 and the centres are 0.15
      // off the middle, so the wool reaches 0.45 sideways, past the flank at 0.3.
      for (int i = 0; i < 3; ++i)
        for (const float z : {-0.25f, 0.25f})
          b.sphere({-s.x * 0.3f + s.x * 0.3f * static_cast<float>(i), s.y * 0.15f, z * s.z},
                   s.y * 0.5f, 3, 6, m.coat);
      break;
    case CoatFeature::Bulk:
      b.sphere({s.x * 0.2f, s.y * 0.3f, 0}, s.y * 0.55f, 3, 6, m.coat);  // shoulder hump
      break;
    default:
      break;
  }
}

eng::MeshRef body(const MammalLook& m) {
  MeshBuilder b;
  b.box({0, 0, 0}, m.body, m.coat);
  b.box({0, -m.body.y * 0.35f, 0}, {m.body.x * 0.8f, m.body.y * 0.35f, m.body.z * 1.02f}, m.belly);
  // Spots stands for a cow as a whole: it also brings this udder and the horns in headFeature, so
  // another spotted animal would get both.
  if (m.feature == CoatFeature::Spots) {
    b.box({-m.body.x * 0.2f, -m.body.y * 0.55f, 0}, {0.25f, 0.15f, 0.25f}, kPink);  // udder
  }
  coatMarks(b, m);
  return b.build();
}

eng::MeshRef neck(const MammalLook& m) {
  MeshBuilder b;
  const float thick = m.body.y * 0.45f;
  // The neck is modelled upright and tipped forward by the pitch less 90. The stag's 55 gives -35,
  // which turns +Y to (0.57, 0.82), the direction of rig.head.
  b.setTransform(turnZ({0, 0, 0}, m.neckPitch - 90));
  // The extra 0.6 of the thickness is split between both ends, burying them in the torso and head
  // so that no gap opens as the neck nods.
  b.box({0, m.neckLength * 0.5f, 0}, {thick, m.neckLength + thick * 0.6f, m.body.z * 0.55f},
        m.coat);
  if (m.feature == CoatFeature::Stripes) {
    b.box({-thick * 0.45f, m.neckLength * 0.5f, 0}, {0.08f, m.neckLength + 0.2f, 0.1f}, m.accent);
  }
  return b.build();
}

void headFeature(MeshBuilder& b, const MammalLook& m) {
  const vec3 h = m.head;
  switch (m.feature) {
    case CoatFeature::Antlers:
      for (const float z : {-1.0f, 1.0f}) {
        // The side's sign also flips the 25 degree tilt, so the antlers lean away from each other.
        b.setTransform(
            glm::rotate(glm::translate(glm::mat4(1), {h.x * 0.15f, h.y * 0.45f, z * 0.08f}),
                        glm::radians(25.0f * z), {1, 0, 0}));
        b.box({0, 0.35f, 0}, {0.05f, 0.7f, 0.05f}, m.accent);
        b.box({0.12f, 0.45f, 0}, {0.25f, 0.04f, 0.04f}, m.accent);
        b.box({-0.06f, 0.62f, 0}, {0.2f, 0.04f, 0.04f}, m.accent);
        b.box({0.1f, 0.72f, 0}, {0.04f, 0.22f, 0.04f}, m.accent);
      }
      break;
    case CoatFeature::Spots:
      for (const float z : {-1.0f, 1.0f}) {
        b.setTransform(turnZ({h.x * 0.1f, h.y * 0.45f, z * h.z * 0.45f}, 0) *
                       glm::rotate(glm::mat4(1), glm::radians(-60.0f * z), {1, 0, 0}));
        b.cone({0, 0, 0}, 0.04f, 0.2f, 4, kHorn);
      }
      break;
    case CoatFeature::Stripes:
      b.box({-h.x * 0.1f, h.y * 0.55f, 0}, {0.25f, 0.18f, 0.06f}, m.accent);  // mane
      break;
    default:
      break;
  }
  // A transform stays in force for later shapes, so it is cleared to let head() go on in head
  // space.
  b.resetTransform();
}

eng::MeshRef head(const MammalLook& m) {
  MeshBuilder b;
  const vec3 h = m.head;
  // The skull runs from the joint to 0.6 of the head length and the muzzle from 0.55 to 0.95, a
  // small overlap that hides the seam.
  b.box({h.x * 0.3f, 0, 0}, {h.x * 0.6f, h.y, h.z}, m.coat);
  b.box({h.x * 0.75f, -h.y * 0.15f, 0}, {h.x * 0.4f, h.y * 0.65f, h.z * 0.8f},
        m.feature == CoatFeature::Wool ? m.accent : pal::shade(m.coat, 0.85f));
  b.box({h.x * 0.97f, -h.y * 0.1f, 0}, {0.04f, h.y * 0.25f, h.z * 0.5f}, kEye);  // nose
  for (const float z : {-h.z * 0.5f, h.z * 0.5f}) {
    b.box({h.x * 0.4f, h.y * 0.2f, z}, {0.06f, 0.06f, 0.03f}, kEye);
    const float earSize = m.feature == CoatFeature::Bulk ? 0.14f : 0.2f;
    b.box({h.x * 0.05f, h.y * 0.55f, z * 0.9f}, {0.08f, earSize, earSize * 0.5f},
          m.feature == CoatFeature::Wool ? m.accent : m.coat);
  }
  headFeature(b, m);
  return b.build();
}

eng::MeshRef tail(const MammalLook& m) {
  MeshBuilder b;
  // Turning 160 degrees sends +Y to about (-0.34, -0.94), so the tail hangs down and slightly
  // back.
  b.setTransform(turnZ({0, 0, 0}, 160));
  b.box({0, m.tailLength * 0.5f, 0}, {0.07f, m.tailLength, 0.07f}, m.coat);
  // The constant 0.05 keeps a visible tuft on short tails: the bear's 0.1 tail gets one 0.075
  // long.
  b.box({0, m.tailLength, 0}, {0.1f, m.tailLength * 0.25f + 0.05f, 0.1f}, m.accent);
  return b.build();
}

// The thigh ends at 0.61 of the leg length and the shin starts at 0.525, so they overlap. The
// hoof's underside is exactly one leg length below the joint.
eng::MeshRef leg(const MammalLook& m) {
  MeshBuilder b;
  const float t = m.legThickness;
  b.box({0, -m.legLength * 0.3f, 0}, {t * 1.5f, m.legLength * 0.62f, t * 1.4f}, m.coat);
  b.box({0, -m.legLength * 0.75f, 0}, {t, m.legLength * 0.45f, t}, m.coat);
  b.box({t * 0.1f, -m.legLength + 0.05f, 0}, {t * 1.3f, 0.1f, t * 1.2f}, kHoof);
  return b.build();
}

eng::MeshRef buildPart(const MammalLook& m, Part which) {
  switch (which) {
    case Part::Body:
      return body(m);
    case Part::Neck:
      return neck(m);
    case Part::Head:
      return head(m);
    case Part::Tail:
      return tail(m);
    case Part::Leg:
      return leg(m);
  }
  // Reached only by a value outside the enum; it still yields a mesh.
  return body(m);
}

}  // namespace

// For mammal kinds only: a dinosaur row has a zeroed look, and buildLook sends those kinds to
// buildDinoRig instead. Each mesh is built on first request, and the reference stays valid as the
// map grows.
const eng::MeshRef& part(AnimalKind kind, Part which) {
  static std::map<std::pair<AnimalKind, Part>, eng::MeshRef> built;
  const auto key = std::make_pair(kind, which);
  auto found = built.find(key);
  if (found == built.end()) {
    found = built.emplace(key, buildPart(animalKind(kind).mammal, which)).first;
  }
  return found->second;
}

const eng::MeshRef& bloodPool() {
  static const eng::MeshRef mesh = [] {
    MeshBuilder b;
    b.cylinder({0, 0.01f, 0}, 0.9f, 0.02f, 9, {0.45f, 0.03f, 0.03f, 1});
    // The second disc is centred 0.002 higher, so its top does not coincide with the first where
    // they overlap.
    b.cylinder({0.5f, 0.012f, 0.3f}, 0.45f, 0.02f, 7, {0.38f, 0.02f, 0.02f, 1});
    return b.build();
  }();
  return mesh;
}

}  // namespace animal_meshes
}  // namespace content
