#pragma once
// What the parts of the screen are called and how things look, as a player learns them: the
// HUD's readouts by their object names, the map's marks by their colours, and the things on
// the street by their look (tag or name). The autopilot reads the game through these alone.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace autoplay {

// What a mark on the map or a thing in view is, as far as a player can tell.
enum class Kind {
  Unknown,
  Soldier,
  Vehicle,  // a jeep or a tank that is not a mission target
  Tanker,   // a military tanker the mission names
  Statue,
  Gunship,
  Tower,
  Hydrant,
  HealthOrb,
  Animal,  // forest: anything the hunt may ask for, told apart by `game` below
  Tree,
};

bool hostile(Kind kind);

// A map mark's look: a sprite named `name` in this colour (within a small tolerance).
struct MarkLook {
  std::string name;
  eng::vec4 colour{1};
  Kind kind = Kind::Unknown;
};

// A thing in the world, recognised by its tag, or by its object name when `byName` is set.
// `game` names what the HUD calls it ("Stags", "Soldiers", ...), for forest hunts.
struct ThingLook {
  std::string tagOrName;
  Kind kind = Kind::Unknown;
  std::string game;
  bool byName = false;
};

struct ScreenLegend {
  // HUD.
  std::string healthBar = "HealthObj_ui";
  std::string timer = "TimerTxt";
  std::string targetLine = "Text_TargetCount";
  std::string score = "Text_ScoreInGame";
  std::string missionRowText = "RowText";  // the city HUD's rows
  std::string forestRowPrefix = "TargetRow";
  // The player's own dinosaur on screen (its body's tag); it travels along its local +X.
  std::string selfTag = "Dinos";
  float eyeHeight = 9;
  // The dinosaur's fireballs in flight.
  std::string shotPrefix = "Fireball";

  // Map: the layer only the map cameras draw, and the marks on it.
  int mapLayer = 20;
  std::vector<MarkLook> marks;
  std::string radarArrow = "RadarArrow";
  std::string routePointPrefix = "RoutePoint";

  // The world: what a player picks out, and what blocks the view.
  std::vector<ThingLook> things;
  std::vector<std::string> occluderNames;
  // A thing whose tag turns to one of these has been dealt with.
  std::vector<std::string> spentTags;
  // Navigation areas a giant keeps to when it crosses the city (bit per area id).
  std::uint32_t walkAreas = ~0u;
};

// The city and forest scenes as a player sees them.
ScreenLegend cityLegend();
ScreenLegend forestLegend();

}  // namespace autoplay
