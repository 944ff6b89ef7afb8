/*
 * Models the opponents, targets and projectiles out of boxes, cylinders, frustums, cones and
 * spheres with a colour per part. Each mesh getter hands sharedMesh a lambda that fills a fresh
 * MeshBuilder and returns the built mesh, so the modelling code has no state of its own. Tilted
 * parts are made by setting the builder's transform, adding shapes in that local frame and
 * resetting it, and a forgotten reset would tilt whatever is added next. The bar texture is the
 * exception and keeps its own static.
 */
#include "content/opponents/opponent_meshes.h"

#include "content/city/palette.h"
#include "content/city/prop_kit.h"
#include "content/city/prop_meshes.h"
#include "engine/render/mesh_builder.h"

namespace content::opponent_meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
using meshes::partAt;
namespace pal = palette;

namespace {

constexpr vec4 kArmy{0.36f, 0.43f, 0.24f, 1};
constexpr vec4 kArmyDark{0.24f, 0.29f, 0.16f, 1};
constexpr vec4 kKhaki{0.62f, 0.56f, 0.38f, 1};
constexpr vec4 kSkin{0.86f, 0.66f, 0.50f, 1};
constexpr vec4 kBoot{0.12f, 0.10f, 0.08f, 1};
constexpr vec4 kGunMetal{0.16f, 0.17f, 0.19f, 1};
constexpr vec4 kConcrete{0.62f, 0.62f, 0.60f, 1};
constexpr vec4 kStone{0.72f, 0.70f, 0.64f, 1};
constexpr vec4 kGold{0.86f, 0.68f, 0.22f, 1};
constexpr vec4 kPatina{0.40f, 0.70f, 0.60f, 1};
constexpr vec4 kBrick{0.72f, 0.34f, 0.22f, 1};
constexpr vec4 kMortar{0.82f, 0.78f, 0.70f, 1};

// A cylinder lying along +Z from `start`.
void rod(MeshBuilder& b, vec3 start, float radius, float length, int segments, vec4 color) {
  // Cylinders grow along +Y from their base, and 90 degrees about X turns that to +Z. The reset at
  // the end also drops a transform the caller had set, so rods are placed in mesh space.
  b.setTransform(partAt(start, {90, 0, 0}));
  b.cylinder({0, 0, 0}, radius, length, segments, color);
  b.resetTransform();
}

// A wheel with its axle along X, centred on `centre`.
void wheel(MeshBuilder& b, vec3 centre, float radius, float width) {
  b.setTransform(partAt(centre, {0, 0, 90}));
  // The base starts half a width below the origin, so that after the turn onto X the wheel is
  // centred on `centre`.
  b.cylinder({0, -width * 0.5f, 0}, radius, width, 10, pal::kTyre);
  // The hub starts 0.01 earlier and is 0.02 longer than the tyre, so it stands out 0.01 on both
  // sides and its end faces do not coincide with the tyre's.
  b.cylinder({0, -width * 0.5f - 0.01f, 0}, radius * 0.5f, width + 0.02f, 8, pal::kMetal);
  b.resetTransform();
}

}  // namespace

const eng::MeshRef& soldierTorso() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.06f, 0}, {0.46f, 0.14f, 0.28f}, kArmyDark);  // belt
    b.box({0, 0.34f, 0}, {0.50f, 0.46f, 0.30f}, kArmy);
    b.box({0, 0.36f, -0.22f}, {0.36f, 0.40f, 0.16f}, kKhaki);  // pack
    b.box({0, 0.62f, 0}, {0.14f, 0.08f, 0.14f}, kSkin);        // neck
    b.sphere({0, 0.76f, 0.01f}, 0.14f, 5, 8, kSkin);
    b.frustum({0, 0.80f, 0}, 0.19f, 0.12f, 0.12f, 8, kArmyDark);  // helmet
    b.box({0, 0.81f, 0.12f}, {0.30f, 0.03f, 0.10f}, kArmyDark);   // brim
    return b.build();
  });
}

const eng::MeshRef& soldierLeg() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, -0.42f, 0}, {0.19f, 0.84f, 0.22f}, kArmy);
    // The boot reaches down to -0.88 - 0.07 = -0.95, exactly the hip height, so the soles meet the
    // ground when the leg hangs straight. Change leg length and hip height together.
    b.box({0, -0.88f, 0.04f}, {0.20f, 0.14f, 0.32f}, kBoot);
    return b.build();
  });
}

const eng::MeshRef& soldierArms() {
  return sharedMesh([] {
    MeshBuilder b;
    // Upper arms hang, forearms reach forward to the rifle.
    b.box({-0.30f, -0.14f, 0.02f}, {0.14f, 0.32f, 0.16f}, kArmy);
    b.box({0.30f, -0.14f, 0.02f}, {0.14f, 0.32f, 0.16f}, kArmy);
    // The yaws turn the forearms inward, the left one by 30 and the right one by -35 degrees, so
    // that they end close to the two hand boxes added below near x = 0.
    b.setTransform(partAt({-0.22f, -0.28f, 0.22f}, {0, 30, 0}));
    b.box({0, 0, 0}, {0.12f, 0.12f, 0.40f}, kArmy);
    b.setTransform(partAt({0.20f, -0.26f, 0.26f}, {0, -35, 0}));
    b.box({0, 0, 0}, {0.12f, 0.12f, 0.46f}, kArmy);
    b.resetTransform();
    b.box({-0.08f, -0.27f, 0.42f}, {0.10f, 0.10f, 0.10f}, kSkin);
    b.box({0.06f, -0.25f, 0.50f}, {0.10f, 0.10f, 0.10f}, kSkin);
    // The rifle: stock, body, magazine, barrel.
    b.box({0, -0.22f, 0.20f}, {0.08f, 0.14f, 0.34f}, pal::kDarkWood);
    b.box({0, -0.20f, 0.52f}, {0.09f, 0.12f, 0.36f}, kGunMetal);
    b.box({0, -0.32f, 0.50f}, {0.06f, 0.16f, 0.08f}, kGunMetal);
    // The barrel ends at z = 0.68 + 0.34 = 1.02 and lies 0.18 below the shoulders. The soldier
    // prefab puts its muzzle point by hand just ahead of this, so a longer rifle needs that point
    // moved too.
    rod(b, {0, -0.18f, 0.68f}, 0.025f, 0.34f, 6, kGunMetal);
    return b.build();
  });
}

const eng::MeshRef& tankHull() {
  return sharedMesh([] {
    MeshBuilder b;
    for (const float side : {-1.0f, 1.0f}) {
      b.box({side * 1.45f, 0.55f, 0}, {0.75f, 0.9f, 6.8f}, pal::kTyre);  // track
      b.box({side * 1.45f, 1.06f, 0}, {0.85f, 0.12f, 7.0f}, kArmyDark);  // mudguard
      for (int i = 0; i < 6; ++i) {
        // Six wheels a side, 1.04 apart, run from z = -2.6 to 2.6. Each is wider than the track
        // and set 0.03 further out, so its outer face shows beyond the track box.
        wheel(b, {side * 1.48f, 0.5f, -2.6f + 1.04f * static_cast<float>(i)}, 0.38f, 0.8f);
      }
    }
    b.box({0, 1.1f, -0.2f}, {2.2f, 1.0f, 6.2f}, kArmy);
    // The negative pitch leans the top of the plate back towards the turret.
    b.setTransform(partAt({0, 1.1f, 3.0f}, {-28, 0, 0}));
    b.box({0, 0.05f, 0}, {2.6f, 0.7f, 1.3f}, kArmy);  // sloped front plate
    b.resetTransform();
    b.box({0, 1.62f, -2.9f}, {2.3f, 0.3f, 0.7f}, kArmyDark);  // engine deck
    b.box({0.7f, 1.25f, 3.45f}, {0.3f, 0.2f, 0.05f}, pal::kLamp);
    b.box({-0.7f, 1.25f, 3.45f}, {0.3f, 0.2f, 0.05f}, pal::kLamp);
    return b.build();
  });
}

const eng::MeshRef& tankTurret() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.38f, -0.3f}, {2.3f, 0.76f, 2.8f}, kArmy);
    b.box({0, 0.82f, -0.5f}, {1.7f, 0.14f, 2.0f}, kArmyDark);
    b.cylinder({0.5f, 0.88f, -0.7f}, 0.34f, 0.18f, 8, kArmyDark);  // hatch
    b.box({0, 0.42f, 1.12f}, {0.9f, 0.56f, 0.36f}, kArmyDark);     // mantlet
    b.box({-0.8f, 1.4f, -1.4f}, {0.04f, 1.2f, 0.04f}, kGunMetal);  // antenna
    b.box({0, 0.7f, 0.45f}, {0.5f, 0.05f, 0.3f}, pal::kYellow);    // star plate
    return b.build();
  });
}

const eng::MeshRef& tankBarrel() {
  return sharedMesh([] {
    MeshBuilder b;
    // The tube stops at 3.7 and the brake starts at 3.6, so they overlap by 0.1 with no gap. The
    // brake then ends at 3.6 + 0.6 = 4.2, which keeps the tip exactly kTankBarrelLength from the
    // pivot.
    rod(b, {0, 0, 0}, 0.16f, kTankBarrelLength - 0.5f, 8, kArmyDark);
    rod(b, {0, 0, kTankBarrelLength - 0.6f}, 0.24f, 0.6f, 8, kGunMetal);  // muzzle brake
    return b.build();
  });
}

const eng::MeshRef& jeepBody() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.95f, 0}, {2.0f, 0.8f, 4.2f}, kArmy);
    b.box({0, 1.45f, 1.0f}, {1.9f, 0.25f, 1.6f}, kArmyDark);     // bonnet
    b.box({0, 1.75f, 0.15f}, {1.9f, 0.7f, 0.08f}, pal::kGlass);  // windscreen
    b.box({0, 1.55f, -1.3f}, {1.8f, 0.35f, 1.4f}, kKhaki);       // rear bench
    b.box({0, 0.95f, 2.12f}, {1.7f, 0.5f, 0.06f}, kGunMetal);    // grille
    b.box({0.7f, 1.15f, 2.14f}, {0.25f, 0.2f, 0.04f}, pal::kLamp);
    b.box({-0.7f, 1.15f, 2.14f}, {0.25f, 0.2f, 0.04f}, pal::kLamp);
    b.box({1.05f, 1.1f, 0}, {0.1f, 0.14f, 3.6f}, kArmyDark);
    b.box({-1.05f, 1.1f, 0}, {0.1f, 0.14f, 3.6f}, kArmyDark);
    // The post rises from 1.7 to 2.2, so its top is the natural height for a gun pivot at z =
    // -0.6.
    b.frustum({0, 1.7f, -0.6f}, 0.12f, 0.1f, 0.5f, 6, kGunMetal);  // gun post
    return b.build();
  });
}

const eng::MeshRef& jeepWheel() {
  return sharedMesh([] {
    MeshBuilder b;
    wheel(b, {0, 0, 0}, 0.48f, 0.4f);
    b.box({0, 0.3f, 0}, {0.42f, 0.12f, 0.12f}, pal::kMetal);  // a hub mark, so the spin shows
    return b.build();
  });
}

const eng::MeshRef& jeepGun() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0, 0}, {0.3f, 0.3f, 0.8f}, kGunMetal);
    b.box({0, 0.05f, -0.5f}, {0.6f, 0.5f, 0.08f}, kArmyDark);  // shield
    rod(b, {0, 0.02f, 0.4f}, 0.05f, 1.0f, 6, kGunMetal);
    return b.build();
  });
}

const eng::MeshRef& towerColumn() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.3f, 0}, {4.0f, 0.6f, 4.0f}, pal::shade(kConcrete, 0.8f));
    // The shaft runs from the top of the base at 0.6 up to 0.6 + 9.1 = 9.7, which ends inside the
    // platform slab that spans 9.6 to 9.9.
    b.frustum({0, 0.6f, 0}, 1.6f, 1.1f, kTowerHeight - 1.9f, 8, kConcrete);
    for (int i = 0; i < 3; ++i) {
      const float y = 2.5f + 2.5f * static_cast<float>(i);
      // The ring radii follow the taper of the shaft so that each ring stays just outside it: at y
      // = 2.5 the shaft is about 1.50 and the ring 1.52, at 7.5 about 1.22 and 1.28. The heights
      // are fixed at 2.5, 5 and 7.5, so a new tower height or shaft radius means refitting them.
      b.frustum({0, y, 0}, 1.52f - 0.12f * static_cast<float>(i),
                1.48f - 0.12f * static_cast<float>(i), 0.4f, 8, pal::kYellow);
    }
    b.box({0, kTowerHeight - 1.25f, 0}, {3.4f, 0.3f, 3.4f}, pal::shade(kConcrete, 0.7f));
    for (const float side : {-1.6f, 1.6f}) {
      // The rails stand on the platform, from 9.9 to 10.6. The head's barrels sit at 11.1, so they
      // turn above the rails.
      b.box({side, kTowerHeight - 0.75f, 0}, {0.12f, 0.7f, 3.4f}, pal::kDarkMetal);
      b.box({0, kTowerHeight - 0.75f, side}, {3.4f, 0.7f, 0.12f}, pal::kDarkMetal);
    }
    return b.build();
  });
}

const eng::MeshRef& towerHead() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0, -0.2f}, {1.9f, 1.2f, 1.9f}, kArmyDark);
    b.box({0, 0.7f, -0.2f}, {1.5f, 0.2f, 1.5f}, kArmy);
    b.box({0, 0.1f, 0.8f}, {1.2f, 0.7f, 0.3f}, kGunMetal);
    rod(b, {-0.3f, 0.1f, 0.9f}, 0.1f, 1.7f, 6, kGunMetal);
    rod(b, {0.3f, 0.1f, 0.9f}, 0.1f, 1.7f, 6, kGunMetal);
    b.box({0.7f, 0.45f, 0.76f}, {0.2f, 0.16f, 0.04f}, pal::kRed);  // sight lamp
    return b.build();
  });
}

const eng::MeshRef& wallStatue() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.4f, 0}, {10.6f, 0.8f, 2.0f}, kStone);
    // This slab is the mortar. The bricks are 1.28 deep against its 1.2, so they stand out 0.04 on
    // both faces and the slab shows in the gaps between them.
    b.box({0, 3.6f, 0}, {10.0f, 5.6f, 1.2f}, kMortar);
    for (int row = 0; row < 8; ++row) {
      const float y = 1.1f + 0.68f * static_cast<float>(row);
      // Odd rows move by half the 1.2 brick pitch to give a running bond.
      const float shift = row % 2 == 0 ? 0 : 0.6f;
      for (int col = 0; col < 8; ++col) {
        const float x = -4.35f + shift + 1.2f * static_cast<float>(col);
        // Drops the last brick of the shifted rows: its centre would be -4.35 + 0.6 + 8.4 = 4.65,
        // and its end at 5.19 would hang past the slab's edge at 5.0. Unshifted rows end at 4.05
        // and keep all eight.
        if (x > 4.4f) continue;
        b.box({x, y, 0}, {1.08f, 0.58f, 1.28f},
              pal::shade(kBrick, 0.9f + 0.04f * ((row + col) % 3)));
      }
    }
    b.box({0, 6.6f, 0}, {10.6f, 0.4f, 1.6f}, kStone);
    // The relief: a round plaque with a striding figure.
    b.setTransform(partAt({0, 3.7f, -0.66f}, {-90, 0, 0}));
    // Turned to grow along -Z, the plaque spans z = -0.66 to -0.78, starting 0.02 clear of the
    // brick faces at -0.64. The figure's boxes reach -0.85, so they stand 0.07 out of the gold.
    b.cylinder({0, 0, 0}, 1.9f, 0.12f, 12, kGold);
    b.resetTransform();
    b.box({0, 4.3f, -0.8f}, {0.5f, 0.5f, 0.1f}, kStone);
    b.box({0, 3.5f, -0.8f}, {0.7f, 1.1f, 0.1f}, kStone);
    b.setTransform(partAt({-0.25f, 2.7f, -0.8f}, {0, 0, 15}));
    b.box({0, 0, 0}, {0.22f, 0.9f, 0.1f}, kStone);
    b.setTransform(partAt({0.25f, 2.7f, -0.8f}, {0, 0, -15}));
    b.box({0, 0, 0}, {0.22f, 0.9f, 0.1f}, kStone);
    b.setTransform(partAt({0.55f, 3.9f, -0.8f}, {0, 0, -50}));
    b.box({0, 0, 0}, {0.18f, 0.9f, 0.1f}, kStone);
    b.resetTransform();
    return b.build();
  });
}

const eng::MeshRef& goldenStatue() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.3f, 0}, {4.0f, 0.6f, 4.0f}, pal::shade(kStone, 0.85f));
    b.box({0, 1.9f, 0}, {3.0f, 2.6f, 3.0f}, kStone);
    b.box({0, 3.3f, 0}, {3.4f, 0.3f, 3.4f}, pal::shade(kStone, 0.85f));
    b.frustum({0, 3.45f, 0}, 0.8f, 0.55f, 2.4f, 8, kGold);  // robe
    b.sphere({0, 6.25f, 0}, 0.5f, 5, 8, kGold);
    // Arm and sword share this frame at the shoulder, so changing its tilt swings both. The sword
    // starts at 0.9 along the arm, inside the arm's end at 1.05, and reaches 2.3.
    b.setTransform(partAt({0.6f, 5.5f, 0}, {0, 0, -35}));
    b.box({0, 0.5f, 0}, {0.3f, 1.1f, 0.3f}, kGold);        // raised arm
    b.box({0, 1.6f, 0}, {0.1f, 1.4f, 0.1f}, pal::kWhite);  // sword
    b.resetTransform();
    b.setTransform(partAt({-0.6f, 5.4f, 0}, {0, 0, 20}));
    b.box({0, -0.4f, 0}, {0.3f, 1.0f, 0.3f}, kGold);
    b.resetTransform();
    return b.build();
  });
}

const eng::MeshRef& grandStatue() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0.5f, 0}, {5.6f, 1.0f, 5.6f}, pal::shade(kStone, 0.85f));
    b.frustum({0, 1.0f, 0}, 2.2f, 1.8f, 3.8f, 8, kStone);
    b.box({0, 4.9f, 0}, {4.2f, 0.3f, 4.2f}, pal::shade(kStone, 0.85f));
    b.frustum({0, 5.05f, 0}, 1.2f, 0.7f, 4.6f, 8, kPatina);  // robe
    b.sphere({0, 10.2f, 0}, 0.62f, 5, 8, kPatina);
    for (int i = 0; i < 5; ++i) {  // the crown's rays
      // Five rays fan out with yaws of -60, -30, 0, 30 and 60 degrees. Each starts 0.3 from the
      // shared pivot, just under the surface of the head, so no ray floats.
      b.setTransform(partAt({0, 10.6f, 0}, {-70, -60 + 30.0f * static_cast<float>(i), 0}));
      b.cone({0, 0.3f, 0}, 0.1f, 0.7f, 4, kPatina);
    }
    b.setTransform(partAt({0.8f, 9.2f, 0}, {0, 0, -10}));
    b.box({0, 0.9f, 0}, {0.4f, 1.9f, 0.4f}, kPatina);  // the torch arm
    b.resetTransform();
    // Placed after the reset, so cup and flame stay upright while the arm tilts. They do not
    // follow the arm: a new tilt or length needs new positions here. The cup ends at 11.1 + 0.5 =
    // 11.6, where the flame begins.
    b.frustum({1.0f, 11.1f, 0}, 0.12f, 0.3f, 0.5f, 6, kGold);
    b.cone({1.0f, 11.6f, 0}, 0.28f, 0.7f, 6, pal::kOrange);                      // the flame
    b.box({-0.9f, 8.2f, 0.2f}, {0.5f, 0.8f, 0.14f}, pal::shade(kPatina, 0.8f));  // tablet
    return b.build();
  });
}

const eng::MeshRef& rubble() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec3 chunks[] = {{0, 0.4f, 0},         {1.4f, 0.3f, 0.6f},  {-1.3f, 0.35f, -0.5f},
                           {0.6f, 0.25f, -1.2f}, {-0.7f, 0.3f, 1.1f}, {2.2f, 0.2f, -0.4f},
                           {-2.1f, 0.2f, 0.3f}};
    int i = 0;
    for (const vec3& at : chunks) {
      b.setTransform(partAt(at, {static_cast<float>(i * 23), static_cast<float>(i * 41), 0}));
      // The chunks shrink from 1.2 to 0.6 along the list and alternate between scorched and stone.
      // The first is centred at 0.4 with a half size of 0.6, so it is sunk 0.2 into the ground.
      b.box({0, 0, 0}, vec3(1.2f - 0.1f * static_cast<float>(i)), i % 2 ? kStone : pal::kScorch);
      ++i;
    }
    b.resetTransform();
    return b.build();
  });
}

const eng::MeshRef& helicopterBody() {
  return sharedMesh([] {
    MeshBuilder b;
    b.sphere({0, 0, 0.6f}, 1.5f, 6, 10, kArmy);
    b.box({0, -0.1f, -0.6f}, {2.2f, 2.0f, 2.6f}, kArmy);
    b.sphere({0, 0.2f, 1.7f}, 0.9f, 5, 8, pal::kGlass);            // canopy
    // Rods run towards +Z, so the boom starts at the tail and ends at -1.2, inside the fuselage
    // box whose rear is at -1.9.
    rod(b, {0, 0.3f, -5.6f}, 0.35f, 4.4f, 8, kArmyDark);           // tail boom
    b.box({0, 0.9f, -5.4f}, {0.12f, 1.6f, 0.9f}, kArmyDark);       // fin
    b.box({0.25f, 0.9f, -5.5f}, {0.06f, 1.4f, 0.18f}, kGunMetal);  // tail rotor
    b.box({0, 1.2f, -0.2f}, {1.2f, 0.5f, 1.6f}, kArmyDark);        // engine
    b.cylinder({0, 1.45f, 0}, 0.14f, 0.4f, 6, kGunMetal);          // mast
    for (const float side : {-1.0f, 1.0f}) {
      b.box({side * 1.1f, -1.9f, 0.2f}, {0.12f, 0.12f, 3.6f}, kGunMetal);  // skid
      // The struts span -1.1 to -1.9, from the underside of the fuselage to the middle of the
      // skid. The skids' lowest point is -1.96, which is how far the origin must be above the
      // ground for the body to stand on it.
      b.box({side * 1.0f, -1.5f, 1.0f}, {0.08f, 0.8f, 0.08f}, kGunMetal);
      b.box({side * 1.0f, -1.5f, -0.8f}, {0.08f, 0.8f, 0.08f}, kGunMetal);
      b.box({side * 1.4f, -0.3f, 0}, {0.6f, 0.3f, 1.2f}, kArmyDark);  // rocket pods
    }
    b.box({0, 0.3f, 0.2f}, {0.5f, 0.5f, 0.05f}, pal::kYellow);
    return b.build();
  });
}

const eng::MeshRef& helicopterRotor() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({0, 0, 0}, {11.0f, 0.08f, 0.45f}, pal::kDarkMetal);
    b.box({0, 0, 0}, {0.45f, 0.08f, 11.0f}, pal::kDarkMetal);
    b.cylinder({0, -0.1f, 0}, 0.3f, 0.25f, 8, kGunMetal);
    return b.build();
  });
}

const eng::MeshRef& chinGun() {
  return sharedMesh([] {
    MeshBuilder b;
    b.sphere({0, 0, 0}, 0.35f, 4, 8, kGunMetal);
    // Starts inside the ball of radius 0.35 so that the barrel stays joined to it, and ends 1.3
    // from the pivot.
    rod(b, {0, 0, 0.2f}, 0.07f, 1.1f, 6, kGunMetal);
    return b.build();
  });
}

// A glowing head and a trail that fades behind it (vertex alpha blends).
const eng::MeshRef& fireball() {
  return sharedMesh([] {
    MeshBuilder b;
    b.sphere({0, 0, 0}, 0.45f, 4, 8, {1.0f, 0.85f, 0.35f, 1});
    b.setTransform(partAt({0, 0, 0}, {-90, 0, 0}));
    // The cone's wide end sits at the centre of the head and is narrower than it, 0.42 against
    // 0.45, so the rim stays hidden and the point trails 3.2 behind along -Z.
    b.cone({0, 0, 0}, 0.42f, 3.2f, 8, {1.0f, 0.45f, 0.1f, 0.55f});
    b.resetTransform();
    return b.build();
  });
}

const eng::MeshRef& shell() {
  return sharedMesh([] {
    MeshBuilder b;
    b.sphere({0, 0, 0}, 0.28f, 4, 6, {1.0f, 0.95f, 0.7f, 1});
    b.setTransform(partAt({0, 0, 0}, {-90, 0, 0}));
    // Same build as the fireball, but smaller: the 0.24 base hides in a 0.28 head and the trail is
    // 2.6 long.
    b.cone({0, 0, 0}, 0.24f, 2.6f, 6, {1.0f, 0.3f, 0.15f, 0.5f});
    b.resetTransform();
    return b.build();
  });
}

const eng::TextureRef& barTexture() {
  // Made on the first call and kept for the rest of the program. Being white, it leaves a tint
  // multiplied into it unchanged, so one texture serves back and fill.
  static const eng::TextureRef texture = eng::makeSolidTexture({255, 255, 255, 255}, 4, 4);
  return texture;
}

}  // namespace content::opponent_meshes
