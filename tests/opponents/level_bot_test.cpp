// A bot plays every city level in the real scene, as a player on the sticks and the fire
// button would: along the roads to a gun tower in range or else the nearest target the mission
// still needs, firing at what is ahead, walking into soldiers, steering round hydrants, picking
// up health when low. It reports, per level, whether it won, in how long, with how much health
// left and what it killed. It takes a few minutes, so it does not run with the suite; run it with
//   build/release/src/test_opponents --gtest_also_run_disabled_tests --gtest_filter='LevelBot*'
// (BOT_LEVEL=n plays one level, BOT_TRACE=1 prints what the bot does every two seconds,
// BOT_RECORD=dir writes each game's inputs as dir/bot-levelN.json, a script that replays it).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static_field.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "opponents/tower_guns_ai.h"

namespace opponents::test {
namespace {

using eng::vec2;
using eng::vec3;

constexpr float kDt = 1.0f / 60;
constexpr std::uint32_t kRoads = 1u << 2;

struct Outcome {
  bool won = false;
  float seconds = 0;
  float health = 0;
  std::array<int, 4> kills{};  // statues, soldiers, tankers, boats
};

// Plays between the ad callbacks and the input system, where a script's events land, and keeps
// what it did as script events: replayed with `stomp --script`, they play the same game.
class Bot final : public eng::System {
 public:
  explicit Bot(eng::World& world)
      : world_(world), input_(*eng::systemOf<eng::InputSystem>(world)) {}

  int order() const override { return -95; }
  void readInput(eng::World& world) override {
    step(static_cast<float>(eng::timeOf(world).unscaledTime()), eng::timeOf(world).unscaledTime());
  }

  const std::vector<std::string>& events() const { return events_; }

 private:
  void step(float now, double stamp) {
    at_ = stamp;
    if (!started_) return start(now);
    DinoController& dino = *DinoController::myScript;
    const vec3 at = dino.transform().position();
    const eng::GameObject* target = pickTarget(at);
    if (!target) {
      hold(0, 0, false);
      return;
    }
    const vec3 goal = target->transform().position();
    const float distance = glm::length(vec2(goal.x - at.x, goal.z - at.z));
    if (now >= replanAt_ || target != lastTarget_) plan(at, goal, now);
    lastTarget_ = target;
    const bool soldier = target->compareTag("Soldier");
    const bool pickUp = target->compareTag("breath");
    const float standOff = soldier || pickUp || !clearShot(at, *target) ? 0 : 55;
    const bool closing = distance > standOff;
    // Along the road while closing in; face the target once in range.
    const vec3 next = closing ? nextCorner(at, goal, distance) : goal;
    const float turn = headingError(dino, next) + (closing ? hydrantDodge(dino) : 0);
    const float pace = pickUp && distance < 25 ? 0.3f : 0.6f;
    const float ahead = std::abs(turn) < 45 && closing ? pace : 0;
    const bool inSight = std::abs(headingError(dino, goal)) < 25 && distance < 125;
    hold(ahead, std::clamp(turn / 25, -1.0f, 1.0f), inSight);
    if (std::getenv("BOT_TRACE") && std::fmod(now, 2.0f) < kDt)
      std::printf("t %.0f at %.0f,%.0f target %s %.0f,%.0f d %.0f turn %.0f health %.1f fire %d\n",
                  now, at.x, at.z, target->name().c_str(), goal.x, goal.z, distance, turn,
                  DinoController::myScript->MainDino_player->DinoHealth, inSight);
    unstick(at, now);
  }

 private:
  void start(float now) {
    if (now > 0.5f && !helpClosed_) helpClosed_ = click("HelpcloseBtn") || now > 1;
    if (now > 1.5f && !continued_) continued_ = click("MissionContinue");
    started_ = continued_ && LevelMissionpage::gameStarted;
  }

  // The nearest opponent of a kind the mission still needs, or a health pick-up when low.
  const eng::GameObject* pickTarget(vec3 at) const {
    const CityTaskScript& task = *CityTaskScript::myScript;
    const struct {
      const char* tag;
      bool needed;
    } kinds[] = {{"wallstatue", DinoCollider::Count_Statue < task.Count_Statue},
                 {"militarytanker", DinoCollider::Count_Tanker < task.Count_Tanker},
                 {"MailBox", DinoCollider::Count_Boats < task.Count_Boats},
                 {"Soldier", DinoCollider::Count_Soldier < task.Count_Soldier}};
    const Dino_Obj& health = *DinoController::myScript->MainDino_player;
    const eng::GameObject* best = nullptr;
    float bestDistance = 1e9f;
    if (health.DinoHealth < 40) {
      for (eng::GameObject* orb : eng::findAllWithTag(world_, "breath")) {
        const float d = glm::distance(orb->transform().position(), at);
        if (d < 160 && d < bestDistance) best = orb, bestDistance = d;
      }
      if (best) return best;
    }
    // A gun tower in range hurts most: take it out first.
    for (const TowerGunsAi* tower : eng::findComponents<TowerGunsAi>(world_)) {
      const float d = glm::distance(tower->transform().position(), at);
      if (!tower->IsBlasted && d < 90 && d < bestDistance)
        best = &tower->gameObject(), bestDistance = d;
    }
    if (best) return best;
    const eng::GameObject* holder = eng::find(world_, "Opponents");
    for (const eng::Transform* child : holder->transform().children()) {
      const eng::GameObject& o = child->gameObject();
      if (!o.activeInHierarchy()) continue;
      for (const auto& kind : kinds) {
        if (!kind.needed || !o.compareTag(kind.tag)) continue;
        const float d = glm::distance(o.transform().position(), at);
        if (d < bestDistance) best = &o, bestDistance = d;
      }
    }
    return best;
  }

  // Hydrants blow up on contact and hurt: steer off the nearest one ahead, as a player would.
  float hydrantDodge(const DinoController& dino) const {
    const vec3 at = dino.transform().position();
    float dodge = 0;
    for (const eng::GameObject* hydrant : eng::findAllWithTag(world_, "Hydrant")) {
      const vec3 h = hydrant->transform().position();
      const float d = glm::length(vec2(h.x - at.x, h.z - at.z));
      if (d > 16) continue;
      const float bearing = headingError(dino, h);
      if (std::abs(bearing) < 70) dodge += (bearing > 0 ? -1.0f : 1.0f) * (16 - d) * 4;
    }
    return dodge;
  }

  // Whether a fireball from the dinosaur's head would reach `target` first.
  static bool clearShot(vec3 at, const eng::GameObject& target) {
    const vec3 from = at + vec3(0, 9, 0);
    const vec3 to = target.transform().position() + vec3(0, 1.5f, 0);
    const auto hit = eng::raycast(from, to - from, glm::length(to - from));
    if (!hit) return true;
    for (const eng::Transform* t = &hit->object->transform(); t; t = t->parent()) {
      if (&t->gameObject() == &target || t->gameObject().getComponent<DinoController>())
        return true;
    }
    return false;
  }

  void plan(vec3 at, vec3 goal, float now) {
    replanAt_ = now + 0.5f;
    const eng::NavMesh& mesh = eng::systemOf<eng::NavSystem>(world_)->mesh();
    path_.clear();
    if (const std::optional<eng::NavPath> p = mesh.findPath(at, goal, kRoads, 20)) {
      path_ = p->corners;
    }
  }

  // The first path corner more than 12 units off, or the goal itself when it is close.
  vec3 nextCorner(vec3 at, vec3 goal, float distance) const {
    if (distance < 40 || path_.empty()) return goal;
    for (const vec3& corner : path_) {
      if (glm::length(vec2(corner.x - at.x, corner.z - at.z)) > 12) return corner;
    }
    return goal;
  }

  // Degrees from the dinosaur's heading (+X) to `point`, positive to its right.
  static float headingError(const DinoController& dino, vec3 point) {
    const vec3 at = dino.transform().position();
    const vec3 forward = dino.transform().right();
    const vec2 f = glm::normalize(vec2(forward.x, forward.z));
    vec2 to(point.x - at.x, point.z - at.z);
    if (glm::length(to) < 1e-3f) return 0;
    to = glm::normalize(to);
    const float cross = f.x * to.y - f.y * to.x;  // + when `to` is to the left (toward +Z)
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(f, to), -1.0f, 1.0f)));
    return cross > 0 ? -angle : angle;
  }

  // Turns away and edges on when it has hardly moved for a while though it meant to walk (a
  // dinosaur never walks backward: pulling the stick back walks it forward, slower).
  void unstick(vec3 at, float now) {
    if (now < escapeUntil_) {
      hold(0.25f, escapeTurn_, false);
      return;
    }
    if (now - lastCheck_ < 1.5f) return;
    if (walking_ && glm::distance(at, lastAt_) < 3) {
      escapeUntil_ = now + 2;
      escapeTurn_ = -escapeTurn_;
    }
    lastAt_ = at;
    lastCheck_ = now;
  }

  bool click(const char* button) {
    if (!eng::ui::clickButton(world_, button)) return false;
    record("\"click\": \"" + std::string(button) + "\"");
    return true;
  }

  // Sticks move in steps of a hundredth, so the recorded script holds what was played.
  void hold(float ahead, float turn, bool fire) {
    walking_ = ahead > 0.3f;
    ahead = std::round(ahead * 100) / 100;
    turn = std::round(turn * 100) / 100;
    if (ahead != ahead_ || turn != turn_) {
      input_.setStickAxis("Vertical", ahead);
      input_.setStickAxis("Horizontal", turn);
      char axes[96];
      std::snprintf(axes, sizeof axes, "\"stick\": {\"Vertical\": %.2f, \"Horizontal\": %.2f}",
                    ahead, turn);
      record(axes);
      ahead_ = ahead;
      turn_ = turn;
    }
    if (fire != firing_) {
      input_.setVirtualButton("Fire1", fire);
      record(std::string(fire ? "\"button_down\"" : "\"button_up\"") + ": \"Fire1\"");
    }
    firing_ = fire;
  }

  void record(const std::string& action) {
    char at[40];
    std::snprintf(at, sizeof at, "{\"at\": %.9f, ", at_);
    events_.push_back(at + action + "}");
  }

  eng::World& world_;
  eng::InputSystem& input_;
  bool started_ = false;
  bool helpClosed_ = false;
  bool continued_ = false;
  bool firing_ = false;
  bool walking_ = false;
  float replanAt_ = 0;
  float lastCheck_ = 0;
  float escapeUntil_ = 0;
  float escapeTurn_ = 1;
  vec3 lastAt_{0};
  const eng::GameObject* lastTarget_ = nullptr;
  std::vector<vec3> path_;
  double at_ = 0;
  float ahead_ = 0;
  float turn_ = 0;
  std::vector<std::string> events_;
};

Outcome play(int level) {
  eng::resetStatics();  // each level starts as a fresh game does, whatever the last one left
  eng::setLogEcho(false);
  eng::setPrefs(eng::Prefs::inMemory());
  eng::random().seed(1);
  content::registerBehaviourClasses();
  const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
  eng::World& world = *ownedWorld;
  app::installEngineSystems(world);
  eng::prefs().setInt("CurrentThemeLevelC", level);
  eng::prefs().setInt("GameThemeB", 1);
  Bot& bot = eng::addSystem(world, std::make_unique<Bot>(world));
  eng::loadSceneNow(world, "LurvoGamePlay");
  Outcome outcome;
  const float limit = static_cast<float>(CityTaskScript::myScript ? 400 : 0);
  for (float t = 0; t < limit; t += kDt) {
    eng::frame(world, kDt);
    if (DinoCollider::Is_LeveComplete) {
      outcome.won = true;
      outcome.seconds = static_cast<float>(CityTaskScript::myScript->LevelTime) -
                        GameTimerHandler::myScript->mf_LevelCompleteTimer;
      break;
    }
    if (GameTimerHandler::myScript->Is_LevelFail) break;
  }
  outcome.health = DinoController::myScript->MainDino_player->DinoHealth;
  outcome.kills = {DinoCollider::Count_Statue, DinoCollider::Count_Soldier,
                   DinoCollider::Count_Tanker, DinoCollider::Count_Boats};
  if (!outcome.won) outcome.seconds = GameTimerHandler::myScript->mf_LevelCompleteTimer;
  if (const char* dir = std::getenv("BOT_RECORD")) {
    std::ofstream out(std::string(dir) + "/bot-level" + std::to_string(level) + ".json");
    out << "[\n";
    for (std::size_t i = 0; i < bot.events().size(); ++i) {
      out << "  " << bot.events()[i] << (i + 1 < bot.events().size() ? ",\n" : "\n");
    }
    out << "]\n";
  }
  DinoCollider::Is_LeveComplete = false;
  return outcome;
}

TEST(LevelBot, DISABLED_EveryLevelIsWonInItsTimeLimit) {
  const int only = std::getenv("BOT_LEVEL") ? std::atoi(std::getenv("BOT_LEVEL")) : 0;
  for (int level = 1; level <= 15; ++level) {
    if (only && level != only) continue;
    const Outcome o = play(level);
    std::printf("level %2d: %s in %5.1f s, health %5.1f, kills %d/%d/%d/%d\n", level,
                o.won ? "won " : "LOST", o.seconds, o.health, o.kills[0], o.kills[1], o.kills[2],
                o.kills[3]);
    EXPECT_TRUE(o.won) << "level " << level;
  }
}

}  // namespace
}  // namespace opponents::test
