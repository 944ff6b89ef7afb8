/*
 * Builds one fixed frame in memory, with cameras, light, meshes, effects and HUD, and leaves the
 * drawing to the caller. The helpers place and shape meshes, and streetScene() gathers everything
 * into a FrameData that it returns by value. Nothing is random or read from a clock, so repeated
 * calls describe the same picture. The road runs along +Z with its centre at x = 0, and the main
 * camera looks down it from behind the origin. Tests rely on some of the positions, above all that
 * of the red cube.
 */
#pragma once
// A small street to look at: buildings along a road, trees, lamps, a car and a red cube, under a
// low sun, with a minimap and a HUD. Shared by the screenshot test.

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/canvas.h"
#include "engine/render/frame_data.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/ui_widgets.h"

namespace eng::test {

// The rotation is applied to the mesh before the translation, so an object turns about its own
// origin and then moves to p. The other order would swing it around the world origin.
inline glm::mat4 at(glm::vec3 p, float yawDegrees = 0.0f) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(yawDegrees),
                     glm::vec3(0, 1, 0));
}

// The mesh stands on y = 0, centred in x and z, so it can be placed by its ground point. The roof
// slab rests on the walls and overhangs them by 0.15 on each side.
inline MeshRef buildingMesh(glm::vec3 size, glm::vec4 wall) {
  MeshBuilder b;
  b.box({0, size.y * 0.5f, 0}, size, wall);
  b.box({0, size.y + 0.15f, 0}, {size.x + 0.3f, 0.3f, size.z + 0.3f}, wall * 0.8f);
  const glm::vec4 glass{0.25f, 0.35f, 0.45f, 1};
  // Windows keep clear of the ground and the roof: a height of 14 gives rows at 2, 5, 8 and 11. A
  // width of 10 gives columns at -3.5, -1 and 1.5.
  for (float y = 2.0f; y < size.y - 1.0f; y += 3.0f) {
    for (float x = -size.x * 0.5f + 1.5f; x < size.x * 0.5f - 1.0f; x += 2.5f) {
      // Panes are 0.1 thick with their backs flush to the wall, so the glass stands in front of it
      // and does not flicker against a coplanar face. The +Z wall gets none, as the main camera
      // looks along +Z and sees the -Z side.
      b.box({x, y, -size.z * 0.5f - 0.05f}, {1.4f, 1.6f, 0.1f}, glass);
      // The column offset is rescaled from width to depth, so side windows spread over the side
      // wall: on an 8 by 9 building, -2.5 becomes -2.8125.
      b.box({size.x * 0.5f + 0.05f, y, x * size.z / size.x}, {0.1f, 1.6f, 1.4f}, glass);
      b.box({-size.x * 0.5f - 0.05f, y, x * size.z / size.x}, {0.1f, 1.6f, 1.4f}, glass);
    }
  }
  return b.build();
}

inline FrameData streetScene() {
  FrameData frame;
  CameraView main;
  main.position = {-3, 7, -22};
  // The right-hand factor acts first: the camera pitches 14 degrees down, then yaws 8 degrees
  // towards +X. Swapping the factors would tilt the horizon.
  main.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(0, 1, 0)) *
                  glm::angleAxis(glm::radians(14.0f), glm::vec3(1, 0, 0));
  main.fieldOfView = 55.0f;
  frame.cameras.push_back(main);

  CameraView minimap;
  minimap.position = {0, 80, 10};
  // A quarter turn about X points the view straight down and leaves +Z at the top of the map, so
  // the road runs upwards on it.
  minimap.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  minimap.orthographic = true;
  minimap.orthographicSize = 40.0f;
  minimap.viewport = {0.78f, 0.62f, 0.2f, 0.35f};
  minimap.depth = 1.0f;
  minimap.clear = ClearMode::Color;
  minimap.clearColor = {0.1f, 0.12f, 0.1f, 1};
  // The ground lies 80 units below this camera, beyond the fog start of 40 set for the frame.
  minimap.fog = false;
  frame.cameras.push_back(minimap);

  frame.sun.direction = {0.55f, -0.6f, 0.6f};
  frame.fog.start = 40.0f;
  frame.fog.end = 220.0f;

  // Items made from the same MeshRef differ only in transform and tint. The road is added by hand
  // further down because it also turns shadows off.
  const auto add = [&](const MeshRef& mesh, const glm::mat4& world, glm::vec4 tint = glm::vec4(1)) {
    DrawItem item;
    item.mesh = mesh;
    item.world = world;
    item.color = tint;
    frame.items.push_back(item);
  };
  add(MeshBuilder().plane({0, 0, 0}, {600, 600}, {0.42f, 0.62f, 0.30f, 1}).build(), glm::mat4(1));
  MeshBuilder street;
  // Ground, road and dashes lie at heights 0, 0.02 and 0.03. At equal heights they would fight for
  // the same depth. The pavements span x from 6 to 9 on both sides, meeting the edge of the
  // 12-wide road.
  street.plane({0, 0.02f, 60}, {12, 260}, {0.28f, 0.28f, 0.30f, 1});
  street.box({-7.5f, 0.1f, 60}, {3, 0.2f, 260}, {0.70f, 0.68f, 0.64f, 1});
  street.box({7.5f, 0.1f, 60}, {3, 0.2f, 260}, {0.70f, 0.68f, 0.64f, 1});
  for (float z = -60; z < 190; z += 6)
    street.plane({0, 0.03f, z}, {0.3f, 3}, {0.95f, 0.9f, 0.6f, 1});
  DrawItem road;
  road.mesh = street.build();
  road.castShadows = false;
  frame.items.push_back(road);

  const glm::vec4 walls[] = {{0.85f, 0.72f, 0.55f, 1},
                             {0.62f, 0.66f, 0.75f, 1},
                             {0.80f, 0.50f, 0.42f, 1},
                             {0.90f, 0.88f, 0.80f, 1}};
  // Four meshes are built once and shared by the sixteen buildings placed below.
  const MeshRef blocks[] = {buildingMesh({10, 14, 10}, walls[0]),
                            buildingMesh({8, 22, 9}, walls[1]), buildingMesh({11, 9, 10}, walls[2]),
                            buildingMesh({9, 30, 9}, walls[3])};
  // Integer division puts two buildings in each row, and the parity of i picks the side. Rows run
  // from z = -10 to 88.
  for (int i = 0; i < 16; ++i) {
    const float z = -10.0f + 14.0f * static_cast<float>(i / 2);
    const float side = i % 2 ? 1.0f : -1.0f;
    // The index mixes i with its row so that neighbours differ: the first rows take meshes 0 and
    // 3, 3 and 2, 2 and 1, then 1 and 0. At x = 15 even the 11-wide building stays clear of the
    // pavement's outer edge at 9.
    add(blocks[(i * 7 + i / 2) % 4], at({side * 15.0f, 0, z}));
  }
  MeshBuilder tree;
  tree.cylinder({0, 0, 0}, 0.25f, 1.6f, 6, {0.45f, 0.30f, 0.18f, 1});
  tree.cone({0, 1.2f, 0}, 1.4f, 3.2f, 7, {0.20f, 0.50f, 0.22f, 1});
  const MeshRef treeMesh = tree.build();
  MeshBuilder lamp;
  lamp.cylinder({0, 0, 0}, 0.12f, 5, 6, {0.25f, 0.25f, 0.28f, 1});
  lamp.box({0.6f, 5, 0}, {1.4f, 0.15f, 0.3f}, {0.25f, 0.25f, 0.28f, 1});
  lamp.sphere({1.2f, 4.85f, 0}, 0.25f, 4, 8, {1, 0.95f, 0.7f, 1});
  const MeshRef lampMesh = lamp.build();
  for (int i = 0; i < 12; ++i) {
    const float z = -14.0f + 12.0f * static_cast<float>(i / 2);
    const float side = i % 2 ? 1.0f : -1.0f;
    // Lamps are 12 apart, so the extra 6 puts each tree halfway to the next lamp position.
    add(treeMesh, at({side * 8.5f, 0, z + 6}));
    // The lamp's arm reaches towards +X, so lamps on the right are turned half round to hang over
    // the road, with the bulb at x = 6.6 - 1.2 = 5.4.
    add(lampMesh, at({side * 6.6f, 0, z}, side > 0 ? 180.0f : 0.0f));
  }
  MeshBuilder car;
  car.box({0, 0.75f, 0}, {1.9f, 0.8f, 4.2f}, {0.15f, 0.45f, 0.85f, 1});
  car.box({0, 1.45f, -0.2f}, {1.7f, 0.65f, 2.2f}, {0.75f, 0.85f, 0.95f, 1});
  for (const glm::vec3 w : {glm::vec3(-0.95f, 0, -1.3f), glm::vec3(0.95f, 0, -1.3f),
                            glm::vec3(-0.95f, 0, 1.3f), glm::vec3(0.95f, 0, 1.3f)}) {
    // The quarter turn about Z lays the upright cylinder along the axle, and the lift of 0.4
    // equals the wheel radius, so the wheels touch the ground. The body boxes come before this
    // call because the transform applies to shapes added later.
    car.setTransform(glm::rotate(glm::translate(glm::mat4(1), w + glm::vec3(0, 0.4f, 0)),
                                 glm::radians(90.0f), glm::vec3(0, 0, 1)));
    car.cylinder({0, -0.15f, 0}, 0.4f, 0.3f, 10, {0.1f, 0.1f, 0.1f, 1});
  }
  add(car.build(), at({3, 0, 4}, 10));
  // The screenshot test samples the image at world point (1, 0.6, -4), inside this cube, and
  // expects red. Moving or recolouring the cube, or putting something in front of it, breaks that
  // test.
  add(MeshBuilder().box({0, 1, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1}).build(),
      at({1.0f, 0, -4}, 25));

  LineStrip laser;
  // The beam starts near the top of the right-hand lamp at z = -2 and ends inside the red cube,
  // above the height the screenshot test samples.
  laser.points = {{6.6f, 4.9f, -2}, {1.0f, 1.2f, -4}};
  laser.startWidth = laser.endWidth = 0.12f;
  laser.startColor = {1, 0.3f, 0.2f, 0.9f};
  laser.endColor = {1, 0.8f, 0.3f, 0.9f};
  frame.lines.push_back(laser);
  ParticleBurst burst;
  burst.origin = {1.0f, 2.2f, -4};
  burst.age = 0.35f;
  burst.count = 40;
  burst.speed = 5;
  frame.particles.push_back(burst);

  UiDrawList& ui = frame.ui;
  // Canvas y grows upwards, so items at the top subtract from canvas.y. The layout is worked out
  // for 1280 by 720, whatever size the frame is later drawn at.
  const glm::vec2 canvas = canvasScale(ui.referenceSize, ui.matchWidthOrHeight, 1280, 720).size;
  UiText score;
  score.rect = {30, canvas.y - 80, 600, 56};
  score.fontSize = 40;
  score.bold = true;
  score.text = "SCORE <color=#FFD34DFF>12,500</color>";
  score.shadowColor = {0, 0, 0, 0.6f};
  ui.add(score);
  UiImage barBack;
  barBack.rect = {30, canvas.y - 120, 320, 26};
  barBack.shape = UiShape::RoundedRectangle;
  barBack.color = {0, 0, 0, 0.5f};
  ui.add(barBack);
  UiImage bar = barBack;
  // The bar is inset by 3 on each side of its backing: 320 - 6 = 314 wide and 26 - 6 = 20 high.
  // Copying the backing keeps the rounded shape.
  bar.rect = {33, canvas.y - 117, 314, 20};
  bar.color = {0.35f, 0.85f, 0.35f, 1};
  bar.filled = true;
  bar.fillAmount = 0.7f;
  ui.add(bar);
  UiImage timer;
  timer.rect = {canvas.x * 0.5f - 40, canvas.y - 110, 80, 80};
  timer.shape = UiShape::Circle;
  timer.color = {1, 0.85f, 0.3f, 0.9f};
  timer.filled = true;
  timer.fillMethod = FillMethod::Radial360;
  timer.fillOrigin = FillOrigin::Top;
  timer.fillAmount = 0.62f;
  ui.add(timer);
  UiText mission;
  mission.rect = {canvas.x * 0.5f - 300, canvas.y - 170, 600, 50};
  mission.fontSize = 24;
  mission.hAlign = HAlign::Center;
  mission.text = "Smash <color=#FF5A3CFF>20 cars</color> before the timer runs out!";
  mission.shadowColor = {0, 0, 0, 0.7f};
  ui.add(mission);
  addJoystick(ui, {{150, 150}, 95, {0.4f, 0.6f}});
  UiImage button;
  button.rect = {canvas.x - 230, 90, 180, 80};
  button.shape = UiShape::RoundedRectangle;
  button.cornerRadius = 18;
  button.color = {0.95f, 0.45f, 0.15f, 1};
  ui.add(buttonImage(button, ButtonLook::Normal));
  UiText label;
  label.rect = button.rect;
  label.fontSize = 30;
  label.bold = true;
  label.hAlign = HAlign::Center;
  label.vAlign = VAlign::Middle;
  label.text = "STOMP";
  ui.add(label);
  UiImage locked = button;
  // The button is 80 high, so moving the copy up by 100 leaves a gap of 20.
  locked.rect.y += 100;
  ui.add(buttonImage(locked, ButtonLook::Unusable));
  return frame;
}

}  // namespace eng::test
