#pragma once
// The city's colours in one place, so the district reads as one style: warm walls, dark
// asphalt, pale sidewalks, saturated props that stand out against them.

#include <glm/glm.hpp>

namespace content::palette {

using glm::vec4;

// A darker or lighter tone of a colour; alpha stays (vertex alpha below 1 would blend).
inline constexpr vec4 shade(vec4 c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

inline constexpr vec4 kAsphalt{0.22f, 0.23f, 0.25f, 1};
inline constexpr vec4 kLaneMark{0.96f, 0.92f, 0.62f, 1};
inline constexpr vec4 kCrossing{0.92f, 0.92f, 0.90f, 1};
inline constexpr vec4 kSidewalk{0.70f, 0.68f, 0.64f, 1};
inline constexpr vec4 kCurb{0.55f, 0.54f, 0.52f, 1};
inline constexpr vec4 kGrass{0.38f, 0.62f, 0.28f, 1};
inline constexpr vec4 kGrassDark{0.30f, 0.52f, 0.22f, 1};
inline constexpr vec4 kPath{0.80f, 0.72f, 0.55f, 1};
inline constexpr vec4 kWater{0.20f, 0.45f, 0.70f, 1};
inline constexpr vec4 kSand{0.86f, 0.80f, 0.60f, 1};
inline constexpr vec4 kGlass{0.28f, 0.40f, 0.52f, 1};
inline constexpr vec4 kGlassLit{0.95f, 0.85f, 0.55f, 1};
inline constexpr vec4 kMetal{0.50f, 0.52f, 0.56f, 1};
inline constexpr vec4 kDarkMetal{0.22f, 0.23f, 0.26f, 1};
inline constexpr vec4 kWood{0.58f, 0.40f, 0.24f, 1};
inline constexpr vec4 kDarkWood{0.40f, 0.26f, 0.15f, 1};
inline constexpr vec4 kTyre{0.08f, 0.08f, 0.09f, 1};
inline constexpr vec4 kScorch{0.12f, 0.11f, 0.10f, 1};
inline constexpr vec4 kRust{0.45f, 0.24f, 0.14f, 1};
inline constexpr vec4 kLeaf{0.22f, 0.55f, 0.22f, 1};
inline constexpr vec4 kLeafDark{0.15f, 0.42f, 0.18f, 1};
inline constexpr vec4 kBark{0.42f, 0.28f, 0.17f, 1};
inline constexpr vec4 kRed{0.86f, 0.16f, 0.14f, 1};
inline constexpr vec4 kYellow{0.98f, 0.78f, 0.12f, 1};
inline constexpr vec4 kOrange{0.98f, 0.50f, 0.10f, 1};
inline constexpr vec4 kBlue{0.16f, 0.42f, 0.86f, 1};
inline constexpr vec4 kGreen{0.18f, 0.62f, 0.30f, 1};
inline constexpr vec4 kWhite{0.94f, 0.94f, 0.92f, 1};
inline constexpr vec4 kLamp{1.0f, 0.95f, 0.70f, 1};

// Building walls, chosen by index.
inline constexpr vec4 kWalls[] = {
    {0.86f, 0.72f, 0.55f, 1}, {0.62f, 0.67f, 0.76f, 1}, {0.82f, 0.52f, 0.42f, 1},
    {0.90f, 0.88f, 0.80f, 1}, {0.55f, 0.70f, 0.62f, 1}, {0.78f, 0.62f, 0.75f, 1},
    {0.70f, 0.66f, 0.60f, 1}, {0.92f, 0.80f, 0.50f, 1},
};

// Car bodies, chosen by index.
inline constexpr vec4 kCarPaints[] = {
    {0.86f, 0.16f, 0.14f, 1}, {0.16f, 0.42f, 0.86f, 1}, {0.98f, 0.78f, 0.12f, 1},
    {0.94f, 0.94f, 0.92f, 1}, {0.20f, 0.60f, 0.35f, 1}, {0.35f, 0.35f, 0.38f, 1},
};

}  // namespace content::palette
