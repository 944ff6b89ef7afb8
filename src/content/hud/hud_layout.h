#pragma once
// Where the city HUD's controls and panels stand, in one table, so that they can be checked
// against each other. Canvas units of the 1280 x 800 reference canvas; each box hangs from a
// corner of the screen (its anchor and pivot both there), so on wider or shorter screens the
// controls keep their distance from their corner.
//
// The picture: health, timer and score along the top; the mission targets top right under the
// score; the minimap top left under the health bar with the two view buttons beside it; the
// movement stick under the left thumb; under the right thumb the camera stick in the corner,
// FIRE beside it, JUMP above it and ROAR between the two. The middle of the screen, where the
// dinosaur walks and its targets come into view, stays clear, and so does the banner strip at
// the bottom centre. The column on the right is budgeted for screens as wide as 21:9, where
// the canvas is about 660 units tall.

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
namespace ui {
class Element;
}
}  // namespace eng

namespace content::hud {

struct CornerBox {
  eng::vec2 corner;    // the anchor and the pivot, in fractions of the screen
  eng::vec2 position;  // of the pivot from the corner
  eng::vec2 size;
};

inline constexpr eng::vec2 kBottomLeft{0, 0};
inline constexpr eng::vec2 kBottomRight{1, 0};
inline constexpr eng::vec2 kTopLeft{0, 1};
inline constexpr eng::vec2 kTopRight{1, 1};

// Left thumb, and above it the map and the view buttons.
inline constexpr CornerBox kMoveStick{kBottomLeft, {60, 60}, {240, 240}};
inline constexpr CornerBox kHealthBar{kTopLeft, {24, -24}, {340, 40}};
inline constexpr CornerBox kMinimap{kTopLeft, {16, -84}, {218, 220}};  // its MAP tag hangs below
inline constexpr CornerBox kCamButton{kTopLeft, {246, -84}, {80, 52}};
inline constexpr CornerBox kZoomButton{kTopLeft, {246, -146}, {80, 52}};

// Right thumb.
inline constexpr CornerBox kCameraStick{kBottomRight, {-30, 30}, {190, 190}};
inline constexpr CornerBox kFireButton{kBottomRight, {-250, 72}, {150, 150}};
inline constexpr CornerBox kRoarButton{kBottomRight, {-250, 236}, {96, 96}};
inline constexpr CornerBox kJumpButton{kBottomRight, {-70, 238}, {130, 130}};

// The score and the target count, top right.
inline constexpr CornerBox kScorePlate{kTopRight, {-24, -24}, {300, 52}};
inline constexpr CornerBox kTargetPlate{kTopRight, {-24, -86}, {170, 68}};

// The mission panel hangs under the score and the target count: its tab beside the count, its
// rows below both. The panel slides inside a holder between its folded and open local heights;
// open, its top is `kMissionTop` below the screen's top.
inline constexpr float kMissionWidth = 360;
inline constexpr float kMissionTop = 162;
inline constexpr float kMissionRight = 24;
inline constexpr float kMissionRowPitch = 26;
inline constexpr float kMissionPadding = 6;
inline constexpr CornerBox kMissionTab{kTopRight, {-204, -101}, {150, 38}};

// An element at `box` under `parent`.
eng::GameObject& placeAt(eng::World& world, eng::GameObject* parent, const char* name,
                         const CornerBox& box);
// Moves an element that a builder has made to `box`.
void place(eng::ui::Element& element, const CornerBox& box);

}  // namespace content::hud
