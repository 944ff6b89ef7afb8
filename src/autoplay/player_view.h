#pragma once
// What a player of the running game can see, and nothing more: the texts and buttons on screen,
// the health bar, the marks the map cameras draw within their frames, the radar pointers, the
// things in front of the main camera that no building hides, and where the player's own
// dinosaur stands and faces. The autopilot decides from this alone; it never touches the
// game's behaviours (this library sees only the engine).
//
// World x, z in engine units; headings in degrees about up, 0 along +X, growing toward -Z
// (clockwise seen from above), as the dinosaur's yaw grows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/scene_index.h"
#include "autoplay/screen_legend.h"
#include "engine/core/math.h"
#include "engine/render/camera_view.h"

namespace eng {
class GameObject;
class NavMesh;
class World;
}  // namespace eng

namespace autoplay {

struct Pose {
  eng::vec3 position{0};
  eng::vec2 facing{1, 0};  // unit, along x and z
};

// A mark on a map, at the world point it stands for.
struct MapMark {
  eng::vec2 at{0};
  Kind kind = Kind::Unknown;
};

// A radar pointer: a mission target beyond the small map, in this direction from the dinosaur.
struct RadarPointer {
  eng::vec2 direction{1, 0};  // unit
  Kind kind = Kind::Unknown;
};

// Something in view. `id` tells the same thing apart from frame to frame, as a player's eye
// follows it; it is not a handle into the game.
struct Sighting {
  std::uint64_t id = 0;
  eng::vec3 at{0};
  Kind kind = Kind::Unknown;
  std::string game;  // what the HUD calls it (forest hunts)
  float distance = 0;
  float health = 1;  // the bar over it, 0..1 (1 when it shows none)
};

class PlayerView {
 public:
  // `index` remembers where things were seen from one frame to the next.
  PlayerView(eng::World& world, const ScreenLegend& legend, SceneIndex& index)
      : world_(world), legend_(legend), index_(index) {}

  const ScreenLegend& legend() const { return legend_; }
  std::string sceneName() const;
  double clockTime() const;  // unscaled seconds since start: the player's own watch
  bool paused() const;       // the game stands still (pause page, legend map, ad)

  // ---- The screen. ----
  // The text of the first active UI object with this name.
  std::optional<std::string> text(std::string_view objectName) const;
  // Texts of every active UI object with this name, in scene order.
  std::vector<std::string> texts(std::string_view objectName) const;
  // Texts of active objects whose names start with `prefix`.
  std::vector<std::string> textsStartingWith(std::string_view prefix) const;
  // A button with this name is on screen and usable.
  bool canPress(std::string_view button) const;
  // The health bar's fill, 0..1.
  std::optional<float> health() const;
  // Seconds left on the level's clock.
  std::optional<float> clock() const;

  // ---- The player's dinosaur. ----
  std::optional<Pose> self() const;

  // ---- The maps. ----
  std::vector<MapMark> mapMarks() const;
  std::vector<RadarPointer> radar() const;
  // A map shows this world point now.
  bool onMap(eng::vec2 at) const;
  // The route the map draws for the level, in order.
  std::vector<eng::vec2> route() const;

  // ---- The world in front of the camera. ----
  std::vector<Sighting> sightings(float range) const;
  // The point would be seen if something stood there: in front of the camera, nothing in the
  // way.
  bool inSight(eng::vec3 at) const;
  // The fireballs in flight, each told apart from the others.
  std::vector<std::uint64_t> shotsInFlight() const;

  // The ground the city's streets are laid on, to plan a way across it.
  const eng::NavMesh* navMesh() const;

 private:
  bool onAnyMap(eng::vec3 at) const;
  // The main camera as it looks this frame, taken once for a look at many things.
  struct MainView {
    eng::CameraView view;
    float aspect = 1;
    bool shows(eng::vec3 base, float height) const;
  };
  std::optional<MainView> mainView() const;
  bool hidden(eng::vec3 eye, eng::vec3 at, const eng::GameObject* thing) const;
  bool spent(const eng::GameObject& object) const;

  eng::World& world_;
  const ScreenLegend& legend_;
  SceneIndex& index_;
};

// The heading of `facing` in degrees (0 along +X, clockwise from above), and the signed turn
// from one heading to another, -180..180 (positive: a turn to the right).
float headingOf(eng::vec2 facing);
float turnBetween(float fromHeading, float toHeading);
eng::vec2 flat(eng::vec3 v);

}  // namespace autoplay
