#include "autoplay/autopilot.h"

#include <algorithm>

#include "autoplay/city_pilot.h"
#include "autoplay/forest_pilot.h"
#include "autoplay/player_view.h"
#include "engine/core/world_handle.h"

namespace autoplay {

namespace {

constexpr const char* kCityScene = "LurvoGamePlay";
constexpr const char* kForestScene = "Forest_Final";
constexpr double kReadResultFor = 1.5;  // a look at the result page before pressing on
constexpr int kMostAttempts = 3;        // a level lost this often ends the run

bool isLevelScene(const std::string& scene) {
  return scene == kCityScene || scene == kForestScene;
}

}  // namespace

Autopilot::Autopilot(AutopilotPlan plan) : plan_(std::move(plan)) {}
Autopilot::~Autopilot() = default;

void Autopilot::enterScene(const std::string& scene) {
  scene_ = scene;
  framesInScene_ = 0;
  leaveAt_ = -1;
  reported_ = false;
  level_.reset();
  if (!isLevelScene(scene)) return;
  // Every level played gets its own stream of the pilot's choices.
  const std::uint64_t seed = plan_.seed * 1000003u + played_.size();
  if (scene == kForestScene) {
    level_ = std::make_unique<ForestPilot>(seed);
  } else {
    level_ = std::make_unique<CityPilot>(seed);
  }
  level_->setTrace(plan_.trace);
  if (plan_.oneLevel) playing_ = plan_.level;
}

void Autopilot::frame(eng::World& world) {
  if (finished_) return;
  const std::string scene = eng::activeSceneName(world);
  if (scene != scene_ || reloading_) {
    if (eng::sceneLoadPending(world)) return;
    reloading_ = false;
    enterScene(scene);
  }
  ++framesInScene_;
  if (isLevelScene(scene)) {
    static const ScreenLegend city = cityLegend();
    static const ScreenLegend forest = forestLegend();
    const PlayerView view(world, scene == kForestScene ? forest : city, index_);
    level_->frame(view, hands_);
    if (!level_->decided()) return;
    if (!reported_) {
      played_.push_back(
          {scene == kForestScene ? "forest" : "city", playing_, dinosaur_, level_->report()});
      reported_ = true;
      leaveAt_ = view.clockTime() + kReadResultFor;
      if (plan_.oneLevel) finished_ = true;
    }
    if (!finished_) afterOutcome(view);
    return;
  }
  if (scene == "Loading") return;
  static const ScreenLegend menuLegend = cityLegend();
  const PlayerView view(world, menuLegend, index_);
  if (!menu_ || menu_->started()) menu_ = std::make_unique<MenuPilot>();
  menu_->frame(view, hands_);
  if (menu_->started()) {
    playing_ = menu_->level();
    dinosaur_ = menu_->dinosaur();
  }
}

void Autopilot::forestLevelStarted() {
  if (!forestWanted_) return;
  playing_ = *forestWanted_;
  dinosaur_ = "";  // the forest always plays its own
  forestWanted_.reset();
  reloading_ = true;  // the same scene again, as new
}

int Autopilot::attemptsAt(const PlayedLevel& level) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(), [&](const PlayedLevel& p) {
    return p.theme == level.theme && p.level == level.level;
  }));
}

// Back to the menu from the result page: NEXT LEVEL after a win (but the last level's next
// replays it, so DINOSAURS there), the failure popup's NO THANKS and then HOME after a loss.
// After the last city level a campaign goes on into the forest.
void Autopilot::afterOutcome(const PlayerView& view) {
  if (view.clockTime() < leaveAt_ || forestWanted_) return;
  const PlayedLevel& last = played_.back();
  const int attempts = attemptsAt(last);
  if (last.theme == "forest") return afterForestOutcome(last, attempts);
  const bool cityDone = last.report.won && last.level >= plan_.lastLevel;
  if (cityDone && plan_.forestLevels > 0) {
    forestWanted_ = 1;
    return;
  }
  if (cityDone || (!last.report.won && attempts >= kMostAttempts)) {
    finished_ = true;
    return;
  }
  const char* next = nullptr;
  if (view.canPress("AdCloseBtn")) {
    next = "AdCloseBtn";
  } else if (view.canPress("Nextlevel")) {
    next = "Nextlevel";
  } else if (view.canPress("ClosePopupBtn")) {
    next = "ClosePopupBtn";
  } else if (view.canPress("Home")) {
    next = "Home";
  }
  if (!next) return;
  hands_.click(next);
  leaveAt_ = view.clockTime() + kReadResultFor;
}

// The next forest level after a win, the same one again after a loss (a few times).
void Autopilot::afterForestOutcome(const PlayedLevel& last, int attempts) {
  if (last.report.won && last.level < plan_.forestLevels) {
    forestWanted_ = last.level + 1;
  } else if (!last.report.won && attempts < kMostAttempts) {
    forestWanted_ = last.level;
  } else {
    finished_ = true;
  }
}

}  // namespace autoplay
