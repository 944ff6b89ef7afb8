// Street furniture meshes: lights, boxes, fences, seats, bins, the bus shelter, fans, hydrants
// and the pick-ups.

#include <glm/gtc/matrix_transform.hpp>

#include "content/city/palette.h"
#include "content/city/prop_kit.h"
#include "content/city/prop_meshes.h"
#include "engine/render/mesh_builder.h"

namespace content::meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace pal = palette;

// Each call multiplies on the right, so a point is turned about Z first, then X, then Y, and moved
// last. The part therefore turns about its own origin, not the mesh's; swapping the calls would
// swing it around the mesh.
glm::mat4 partAt(vec3 position, vec3 degrees) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
  return glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
}

const eng::MeshRef& streetLight() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.2f, 0}, {0.6f, 0.4f, 0.6f}, pal::kDarkMetal);
    b.frustum({0, 0.4f, 0}, 0.16f, 0.1f, 6.2f, 8, pal::kDarkMetal);
    // The arm spans x from -0.1 to 1.7, so it passes through the pole near its top at 6.6 and
    // carries the lamp head out along local X.
    b.box({0.8f, 6.5f, 0}, {1.8f, 0.16f, 0.22f}, pal::kDarkMetal);
    b.box({1.6f, 6.35f, 0}, {0.8f, 0.25f, 0.45f}, pal::kMetal);
    b.box({1.6f, 6.2f, 0}, {0.6f, 0.1f, 0.35f}, pal::kLamp);
    return b.build();
  });
}

const eng::MeshRef& electricBoxIntact() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 body{0.45f, 0.55f, 0.48f, 1};
    b.box({0, 0.9f, 0}, {1.6f, 1.8f, 0.9f}, body);
    b.box({0, 1.85f, 0}, {1.7f, 0.1f, 1.0f}, pal::shade(body, 0.8f));
    // The body's front face is at z = -0.45; the label is 0.02 thick and centred at -0.46, so it
    // lies on the face and stands proud of it instead of flickering in the same plane.
    b.box({0, 1.2f, -0.46f}, {0.5f, 0.45f, 0.02f}, pal::kYellow);
    b.box({0, 0.8f, -0.46f}, {1.3f, 0.04f, 0.02f}, pal::kDarkMetal);
    return b.build();
  });
}

const eng::MeshRef& electricBoxWrecked() {
  return sharedMesh([] {
    MeshBuilder b;
    // Leans the wreck toward +X, which sinks that lower edge a little into the ground and lifts
    // the other.
    b.setTransform(partAt({0.1f, 0, 0}, {0, 0, -14}));
    b.box({0, 0.6f, 0}, {1.6f, 1.2f, 0.9f}, pal::kScorch);
    b.box({0, 1.25f, 0}, {1.2f, 0.2f, 0.7f}, pal::kRust);
    // The loose piece lies flat on the ground, so it must not inherit the tilt.
    b.resetTransform();
    b.box({-0.9f, 0.1f, 0.6f}, {0.5f, 0.2f, 0.4f}, pal::kRust);
    return b.build();
  });
}

const eng::MeshRef& woodFence() {
  return sharedMesh([] {
    MeshBuilder b;
    for (float x = -2.0f; x <= 2.01f; x += 1.0f)
      b.box({x, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, pal::kDarkWood);
    b.box({0, 0.45f, 0}, {4.1f, 0.18f, 0.06f}, pal::kWood);
    b.box({0, 0.95f, 0}, {4.1f, 0.18f, 0.06f}, pal::kWood);
    return b.build();
  });
}

const eng::MeshRef& ironFence() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 iron{0.15f, 0.16f, 0.18f, 1};
    // Eleven bars from -2 to 2. The limit of 2.01 leaves room for rounding, since 0.4 has no exact
    // float value and repeated adding could otherwise lose the last bar.
    for (float x = -2.0f; x <= 2.01f; x += 0.4f) b.box({x, 0.75f, 0}, {0.06f, 1.5f, 0.06f}, iron);
    b.box({0, 1.45f, 0}, {4.1f, 0.08f, 0.08f}, iron);
    b.box({0, 0.2f, 0}, {4.1f, 0.08f, 0.08f}, iron);
    for (float x = -2.0f; x <= 2.01f; x += 2.0f) b.box({x, 0.8f, 0}, {0.16f, 1.6f, 0.16f}, iron);
    return b.build();
  });
}

const eng::MeshRef& roadBarrier() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({-1.1f, 0.5f, 0}, {0.12f, 1.0f, 0.5f}, pal::kWhite);
    b.box({1.1f, 0.5f, 0}, {0.12f, 1.0f, 0.5f}, pal::kWhite);
    // Five boards of 0.5 set 0.5 apart join into one plank from -1.25 to 1.25; the odd count makes
    // both ends red.
    for (int i = 0; i < 5; ++i) {
      const vec4 stripe = i % 2 ? pal::kWhite : pal::kRed;
      b.box({-1.0f + 0.5f * static_cast<float>(i), 0.8f, 0}, {0.5f, 0.3f, 0.08f}, stripe);
    }
    return b.build();
  });
}

const eng::MeshRef& chairWood() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.45f, 0}, {0.5f, 0.06f, 0.5f}, pal::kWood);
    // The backrest is on the -X side, so the chair faces +X, unlike the bench, whose back is on
    // +Z.
    b.box({-0.22f, 0.8f, 0}, {0.06f, 0.7f, 0.5f}, pal::kWood);
    for (const float x : {-0.2f, 0.2f})
      for (const float z : {-0.2f, 0.2f})
        b.box({x, 0.22f, z}, {0.06f, 0.44f, 0.06f}, pal::kDarkWood);
    return b.build();
  });
}

const eng::MeshRef& bench() {
  return sharedMesh([] {
    MeshBuilder b;
    for (const float z : {-0.15f, 0.0f, 0.15f})
      b.box({0, 0.48f, z}, {2.0f, 0.05f, 0.12f}, pal::kWood);
    // With the back on +Z, a bench placed at its side's yaw turns its back to the lot and faces
    // the road.
    b.box({0, 0.85f, 0.25f}, {2.0f, 0.3f, 0.05f}, pal::kWood);
    for (const float x : {-0.85f, 0.85f}) {
      b.box({x, 0.24f, 0}, {0.08f, 0.48f, 0.45f}, pal::kDarkMetal);
      b.box({x, 0.7f, 0.25f}, {0.08f, 0.5f, 0.06f}, pal::kDarkMetal);
    }
    return b.build();
  });
}

const eng::MeshRef& garbageCan() {
  return sharedMesh([] {
    MeshBuilder b;
    b.frustum({0, 0, 0}, 0.35f, 0.42f, 1.0f, 10, pal::shade(pal::kGreen, 0.8f));
    // The lid's radius of 0.45 is wider than the can's rim at 0.42, so it covers the open edge.
    b.cylinder({0, 1.0f, 0}, 0.45f, 0.08f, 10, pal::kDarkMetal);
    return b.build();
  });
}

const eng::MeshRef& garbageBag() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 bag{0.10f, 0.10f, 0.12f, 1};
    b.sphere({0, 0.4f, 0}, 0.45f, 4, 7, bag);
    b.cone({0, 0.75f, 0}, 0.15f, 0.25f, 5, bag);
    return b.build();
  });
}

const eng::MeshRef& paperBox() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 card{0.78f, 0.60f, 0.38f, 1};
    b.box({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, card);
    // The tape is 0.01 thick and rests on the lid at 0.8; being 0.02 longer than the box, its ends
    // do not share a plane with the sides.
    b.box({0, 0.805f, 0}, {0.82f, 0.01f, 0.15f}, pal::shade(card, 0.7f));
    return b.build();
  });
}

const eng::MeshRef& busStation() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 2.6f, 0}, {5.0f, 0.15f, 2.0f}, pal::kBlue);
    for (const float x : {-2.4f, 2.4f}) b.box({x, 1.3f, 0.9f}, {0.12f, 2.6f, 0.12f}, pal::kMetal);
    // The panes are tinted but opaque: alpha stays 1, as a lower vertex alpha would blend.
    b.box({0, 1.4f, 0.92f}, {4.7f, 2.2f, 0.05f}, {0.6f, 0.8f, 0.9f, 1});
    b.box({-2.45f, 1.4f, 0.2f}, {0.05f, 2.2f, 1.4f}, {0.6f, 0.8f, 0.9f, 1});
    b.box({0, 0.5f, 0.55f}, {3.0f, 0.08f, 0.5f}, pal::kWood);
    b.box({2.1f, 2.9f, -0.8f}, {0.7f, 0.5f, 0.06f}, pal::kYellow);
    return b.build();
  });
}

const eng::MeshRef& fanStand() {
  return sharedMesh([] {
    MeshBuilder b;
    b.cylinder({0, 0, 0}, 0.8f, 0.2f, 10, pal::kDarkMetal);
    b.frustum({0, 0.2f, 0}, 0.15f, 0.1f, 3.0f, 8, pal::kMetal);
    b.box({0, 3.2f, 0}, {0.6f, 0.6f, 0.8f}, pal::kDarkMetal);
    return b.build();
  });
}

// Modelled around its own origin and apart from the stand, so it can spin about local Z without
// moving the stand.
const eng::MeshRef& fanRotor() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 blade{0.85f, 0.85f, 0.88f, 1};
    // Cylinders grow along Y; the quarter turn about X lays the hub along Z, from -0.1 to 0.2, as
    // the axle of the blades.
    b.setTransform(partAt({0, 0, 0}, {90, 0, 0}));
    b.cylinder({0, -0.1f, 0}, 0.25f, 0.3f, 8, pal::kRed);
    for (int i = 0; i < 4; ++i) {
      // Replaces the previous transform, so angles do not add up: the blades stand at 20, 110, 200
      // and 290 degrees. Each starts 0.1 from the centre, inside the hub's radius of 0.25, so no
      // gap shows.
      b.setTransform(partAt({0, 0, -0.05f}, {0, 0, 90.0f * static_cast<float>(i) + 20}));
      b.box({0, 0.75f, 0}, {0.4f, 1.3f, 0.05f}, blade);
    }
    return b.build();
  });
}

const eng::MeshRef& hydrant() {
  return sharedMesh([] {
    MeshBuilder b;
    b.cylinder({0, 0, 0}, 0.3f, 0.12f, 10, pal::shade(pal::kRed, 0.8f));
    b.cylinder({0, 0.12f, 0}, 0.22f, 0.75f, 10, pal::kRed);
    b.sphere({0, 0.9f, 0}, 0.24f, 4, 10, pal::kRed);
    b.cylinder({0, 1.08f, 0}, 0.07f, 0.12f, 6, pal::kYellow);
    // One bar through the barrel makes both outlets: half its length is 0.375 against a radius of
    // 0.22, leaving about 0.15 showing on either side.
    b.box({0, 0.6f, 0}, {0.75f, 0.14f, 0.14f}, pal::kYellow);
    return b.build();
  });
}

const eng::MeshRef& blastMarker() {
  return sharedMesh([] {
    MeshBuilder b;
    // Turns the cone over so its tip points down to y = -0.7. The reset below keeps the bar above
    // it, and together they form an arrow whose origin is at the cone's base.
    b.setTransform(partAt({0, 0, 0}, {0, 0, 180}));
    b.cone({0, 0, 0}, 0.45f, 0.7f, 4, pal::kYellow);
    b.resetTransform();
    b.box({0, 0.5f, 0}, {0.22f, 0.6f, 0.22f}, pal::kOrange);
    return b.build();
  });
}

const eng::MeshRef& breathOrb() {
  return sharedMesh([] {
    MeshBuilder b;
    b.sphere({0, 0, 0}, 0.6f, 5, 10, {0.35f, 0.95f, 0.85f, 1});
    // The bars are longer than the ball's diameter of 1.2, so their ends stick out 0.15 and show
    // as a cross.
    b.box({0, 0, 0}, {1.5f, 0.12f, 0.12f}, pal::kWhite);
    b.box({0, 0, 0}, {0.12f, 1.5f, 0.12f}, pal::kWhite);
    return b.build();
  });
}

const eng::MeshRef& rdxBox() {
  return sharedMesh([] {
    MeshBuilder b;
    // A unit cube centred on the origin, not standing on y = 0, so whoever places it must allow
    // for half its height.
    b.box({0, 0, 0}, {1, 1, 1}, {0.55f, 0.12f, 0.10f, 1});
    b.box({0, 0, -0.51f}, {0.6f, 0.25f, 0.02f}, pal::kYellow);
    b.box({0, 0, 0.51f}, {0.6f, 0.25f, 0.02f}, pal::kYellow);
    return b.build();
  });
}

const eng::MeshRef& pickupBox() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0, 0}, {1, 1, 1}, pal::kWhite);
    // Both strips of the cross lie in the same plane; their overlap does not show because they
    // share one colour. The cross is on the -Z face only.
    b.box({0, 0, -0.51f}, {0.6f, 0.18f, 0.02f}, pal::kRed);
    b.box({0, 0, -0.51f}, {0.18f, 0.6f, 0.02f}, pal::kRed);
    return b.build();
  });
}

const eng::MeshRef& debrisChunk() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0, 0}, {0.5f, 0.3f, 0.4f}, pal::kDarkMetal);
    return b.build();
  });
}

const eng::MeshRef& brickWall() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 brick{0.66f, 0.30f, 0.22f, 1};
    for (int row = 0; row < 5; ++row) {
      // Odd rows move half a brick, so the joints do not line up. Even rows span -3.23 to 2.73 and
      // odd rows -2.73 to 3.23, which keeps the wall as a whole centred on x = 0.
      const float shift = row % 2 ? 0.5f : 0.0f;
      for (int i = 0; i < 6; ++i) {
        // Darkens every third brick, moving one place per row, so the dark ones run diagonally: 0
        // and 3 in the bottom row, 2 and 5 in the next.
        const vec4 tone = (i + row) % 3 == 0 ? pal::shade(brick, 0.85f) : brick;
        // Bricks sit in cells of 1 by 0.5 but measure 0.96 by 0.46, which leaves 0.04 joints. Five
        // rows reach about 2.5, the height of the collider in the simple prop table.
        b.box({-2.5f + shift + static_cast<float>(i) * 1.0f - 0.25f,
               0.25f + 0.5f * static_cast<float>(row), 0},
              {0.96f, 0.46f, 0.5f}, tone);
      }
    }
    return b.build();
  });
}

}  // namespace content::meshes
