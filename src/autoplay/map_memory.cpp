#include "autoplay/map_memory.h"

#include <algorithm>

namespace autoplay {

namespace {

// A soldier runs about 6 units a second: between two looks it stays within this.
constexpr float kSameMark = 14;

}  // namespace

void MapMemory::take(eng::vec2 at, Kind kind, double now, bool once) {
  Remembered* nearest = nullptr;
  float best = kSameMark;
  for (Remembered& mark : marks_) {
    if (mark.kind != kind || (once && mark.seen == now)) continue;
    const float d = glm::length(mark.at - at);
    if (d < best) {
      best = d;
      nearest = &mark;
    }
  }
  if (nearest) {
    nearest->at = at;
    nearest->seen = now;
  } else {
    marks_.push_back({at, kind, now});
  }
}

void MapMemory::look(const PlayerView& view, double now) {
  for (const MapMark& mark : view.mapMarks()) take(mark.at, mark.kind, now, true);
  // What a map shows now without its mark has gone (destroyed, or moved off).
  std::erase_if(marks_,
                [&](const Remembered& mark) { return mark.seen != now && view.onMap(mark.at); });
}

void MapMemory::see(const std::vector<Sighting>& sightings, double now) {
  for (const Sighting& thing : sightings) {
    if (thing.kind == Kind::Soldier || thing.kind == Kind::Tanker || thing.kind == Kind::Statue ||
        thing.kind == Kind::Gunship) {
      take(flat(thing.at), thing.kind, now, false);
    }
  }
}

void MapMemory::forget(eng::vec2 at, Kind kind) {
  std::erase_if(marks_, [&](const Remembered& mark) {
    return mark.kind == kind && glm::length(mark.at - at) < kSameMark;
  });
}

}  // namespace autoplay
