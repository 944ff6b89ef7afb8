#include "autoplay/level_pilot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "autoplay/hands.h"

namespace autoplay {

namespace {

// A player takes a moment to read a page before pressing on.
constexpr double kReadFor = 1.0;

long lastNumberIn(const std::string& text) {
  long value = 0;
  bool any = false;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      if (any) break;
      continue;
    }
    std::size_t from = i;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
    value = std::stol(text.substr(from, i - from + 1));
    any = true;
    break;
  }
  return any ? value : 0;
}

}  // namespace

void LevelPilot::frame(const PlayerView& view, Hands& hands) {
  ++frames_;
  const double now = view.clockTime();
  switch (stage_) {
    case Stage::Briefing:
      brief(view, hands, now);
      return;
    case Stage::Playing:
      // Looking over the whole screen costs: the shots in flight every few frames (they fly
      // for a second), the result pages as often as the pilot decides.
      if (frames_ % 3 == 0) countShots(view);
      if (frames_ % kDecideEvery == 0 && outcome(view, hands)) return;
      if (view.paused()) {
        whilePaused(view, hands);
        return;
      }
      if (frames_ % kDecideEvery != 0) return;
      if (const std::optional<Pose> me = view.self()) {
        board_.update(view, forest());
        decide(view, hands, *me, now);
        if (trace_ && frames_ % 60 == 0) {
          std::string rows;
          for (const Objective& o : board_.objectives()) {
            rows += " " + o.what + " " + std::to_string(o.done) + "/" + std::to_string(o.needed);
          }
          std::fprintf(stderr,
                       "t %5.1f at %6.1f %6.1f facing %4.0f hp %3.0f%%%s | V %.2f H %.2f | %s\n",
                       now, me->position.x, me->position.z, headingOf(me->facing),
                       view.health().value_or(0) * 100, rows.c_str(), hands.stickAt("Vertical"),
                       hands.stickAt("Horizontal"), doing().c_str());
        }
      }
      return;
    case Stage::Decided:
      return;
  }
}

// The help page first (the first play of level 1), then the briefing; play begins with the
// press on, and the clock then shows the level's time limit.
void LevelPilot::brief(const PlayerView& view, Hands& hands, double now) {
  const bool help = view.canPress("HelpcloseBtn");
  const bool briefing = view.canPress("MissionContinue");
  if (!help && !briefing) {
    if (briefingSeen_ >= 0) {  // pressed on: play has begun
      stage_ = Stage::Playing;
      playFrom_ = now;
      report_.timeLimit = view.clock().value_or(0);
    }
    return;
  }
  if (briefingSeen_ < 0) briefingSeen_ = now;
  if (now - briefingSeen_ < kReadFor) return;
  hands.click(help ? "HelpcloseBtn" : "MissionContinue");
  briefingSeen_ = now;  // the next page gets its own moment
}

bool LevelPilot::outcome(const PlayerView& view, Hands& hands) {
  const bool won = view.canPress("Nextlevel");
  const bool lost = view.canPress("ClosePopupBtn") || view.canPress("Retrylevel");
  if (!won && !lost) return false;
  hands.letGo();
  report_.decided = true;
  report_.won = won;
  if (lost) report_.failure = view.text("Failmsg_txt").value_or("");
  report_.deaths = report_.failure == "You're Dead" ? 1 : 0;
  report_.timeLeft = view.clock().value_or(0);
  report_.health = view.health();
  report_.score = lastNumberIn(view.text(view.legend().score).value_or(""));
  report_.playedFor = view.clockTime() - playFrom_;
  stage_ = Stage::Decided;
  return true;
}

// A fireball is a shot from the moment it is seen in flight.
void LevelPilot::countShots(const PlayerView& view) {
  std::vector<std::uint64_t> flying = view.shotsInFlight();
  std::sort(flying.begin(), flying.end());
  for (const std::uint64_t shot : flying) {
    if (!std::binary_search(shotsInFlight_.begin(), shotsInFlight_.end(), shot)) ++report_.shots;
  }
  shotsInFlight_ = std::move(flying);
}

}  // namespace autoplay
