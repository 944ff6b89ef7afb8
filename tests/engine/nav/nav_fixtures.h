#pragma once
// Small worlds for the navigation tests, built in code.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/nav/nav_input.h"

namespace navtest {

// A flat rectangle at height y, from (x0, z0) to (x1, z1).
inline eng::NavPiece quad(float x0, float z0, float x1, float z1, std::uint8_t area,
                          float y = 0.0f) {
  eng::NavPiece piece;
  piece.positions = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
  piece.indices = {0, 1, 2, 0, 2, 3};
  piece.area = area;
  return piece;
}

// A closed box obstacle.
inline eng::NavPiece box(glm::vec3 lo, glm::vec3 hi) {
  eng::NavPiece piece;
  for (int i = 0; i < 8; ++i) {
    piece.positions.push_back(
        {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  }
  piece.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  piece.walkable = false;
  return piece;
}

// 40 x 40 ground (area 0) with a wall across the middle: z = 0, x from -10 to 10, 3 high.
inline eng::NavInput wallWorld() {
  eng::NavInput input;
  input.pieces = {quad(-20, -20, 20, 20, 0), box({-10, 0, -0.5f}, {10, 3, 0.5f})};
  return input;
}

// Side by side along X, each 40 long in Z: area 0 on [-10, 0], area 1 on [0, 10], area 2 on
// [10, 20]; and a separate patch of area 3 on [40, 50].
inline eng::NavInput stripWorld() {
  eng::NavInput input;
  input.pieces = {quad(-10, 0, 0, 40, 0), quad(0, 0, 10, 40, 1), quad(10, 0, 20, 40, 2),
                  quad(40, 0, 50, 40, 3)};
  return input;
}

inline eng::NavInput openWorld() {
  eng::NavInput input;
  input.pieces = {quad(-30, -30, 30, 30, 0)};
  return input;
}

constexpr std::uint32_t areaBit(int area) {
  return 1u << area;
}

}  // namespace navtest
