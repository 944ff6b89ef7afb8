/*
 * Builds the lookup tables that turn names, tags and colours into kinds, one for the city and one
 * for the forest. Each builder starts from the defaults in ScreenLegend and overrides what its
 * scene needs. PlayerView searches the lists in order and keeps only a reference to the legend, so
 * the returned object must outlive the view.
 */
#include "autoplay/screen_legend.h"

namespace autoplay {

namespace {

constexpr std::uint32_t kSidewalks = 1u << 1;
constexpr std::uint32_t kRoads = 1u << 2;

std::vector<std::string> spent() {
  return {"SecondHit", "Finish"};
}

}  // namespace

// A kind added to the enum counts as harmless until it is listed here, because the default covers
// it.
bool hostile(Kind kind) {
  switch (kind) {
    case Kind::Soldier:
    case Kind::Vehicle:
    case Kind::Tanker:
    case Kind::Statue:
    case Kind::Gunship:
    case Kind::Tower:
      return true;
    default:
      return false;
  }
}

ScreenLegend cityLegend() {
  ScreenLegend legend;
  legend.marks = {
      // Plain marks: soldiers red, vehicles orange.
      {"MapMarker", {0.95f, 0.20f, 0.15f, 1}, Kind::Soldier},
      {"MapMarker", {1.00f, 0.55f, 0.10f, 1}, Kind::Vehicle},
      // Mission targets: a pictogram on a badge in the kind's colour; the radar pointers that
      // point at them share it.
      {"MapIconBadge", {1.0f, 0.80f, 0.15f, 1}, Kind::Statue},
      {"MapIconBadge", {1.0f, 0.50f, 0.10f, 1}, Kind::Tanker},
      {"MapIconBadge", {0.30f, 0.65f, 1.0f, 1}, Kind::Gunship},
      {"RadarArrow", {1.0f, 0.80f, 0.15f, 1}, Kind::Statue},
      {"RadarArrow", {1.0f, 0.50f, 0.10f, 1}, Kind::Tanker},
      {"RadarArrow", {0.30f, 0.65f, 1.0f, 1}, Kind::Gunship},
  };
  // A trailing true switches an entry from matching the tag to matching the object's name. Both
  // matches are exact.
  legend.things = {
      {"Soldier", Kind::Soldier, "Soldier"},  {"militarytanker", Kind::Tanker, "Tanker"},
      {"wallstatue", Kind::Statue, "Statue"}, {"MailBox", Kind::Gunship, "Helicopter"},
      {"TowerHead", Kind::Tower, "", true},   {"Jeep", Kind::Vehicle, "", true},
      {"Hydrant", Kind::Hydrant, ""},         {"breath", Kind::HealthOrb, ""},
  };
  legend.occluderNames = {"Building"};
  legend.spentTags = spent();
  // Bits 1 and 2 give a mask of 6, which leaves out the other areas.
  legend.walkAreas = kRoads | kSidewalks;
  return legend;
}

// Sets no marks, so mapMarks() and radar() come back empty here. With no occluder names, only mesh
// colliders hide things, and walkAreas stays at all areas.
ScreenLegend forestLegend() {
  ScreenLegend legend;
  legend.things = {
      {"Stag", Kind::Animal, "Stags"},
      {"Zebra", Kind::Animal, "Zebras"},
      {"Sheep", Kind::Animal, "Sheep"},
      {"DinoChild2", Kind::Animal, "Parasaurolophus"},
      {"DinoChild5", Kind::Animal, "Ankylosaurus"},
      {"DinoChild3", Kind::Animal, "Stegosaurus"},
      {"DinoChild1", Kind::Animal, "Apatosaurus"},
      {"Bear", Kind::Animal, "Bears"},
      {"Cow", Kind::Animal, "Cows"},
      {"Tree", Kind::Tree, "Trees"},
  };
  legend.spentTags = spent();
  return legend;
}

}  // namespace autoplay
