// The follow camera in the real city: while a building stands between the view and the
// dinosaur it is drawn see-through, and the view never ends inside one.

#include <gtest/gtest.h>

#include "app/engine_systems.h"
#include "camera/follow_lens.h"
#include "camera/line_draw_tovi.h"
#include "camera/radar_handler.h"
#include "camera/see_through.h"
#include "content/scenes.h"
#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"
#include "level/level_table.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class CityView : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }
  void start(int level) {
    world.reset();
    eng::setLogEcho(false);
    eng::setPrefs(eng::Prefs::inMemory());
    eng::prefs().setInt("CurrentThemeLevelC", level);
    eng::prefs().setInt("GameThemeB", 1);
    world = eng::makeWorld(content::gameScenes());
    app::installEngineSystems(*world);
    ASSERT_TRUE(eng::loadSceneNow(*world, "LurvoGamePlay"));
    run(1);
    eng::ui::clickButton(*world, "HelpcloseBtn");
    run(0.5f);
    eng::ui::clickButton(*world, "MissionContinue");
    run(0.5f);
  }
  void TearDown() override {
    world.reset();
    eng::setPrefs(nullptr);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) eng::frame(*world, kFrame);
  }
  eng::InputSystem& input() { return *eng::systemOf<eng::InputSystem>(*world); }
  void sticks(float horizontal, float vertical, float seconds) {
    input().setStickAxis("Horizontal", horizontal);
    input().setStickAxis("Vertical", vertical);
    run(seconds);
  }
  // A mouse drag across the middle of the screen, `steps` of `by` pixels.
  void drag(eng::vec2 from, eng::vec2 by, int steps) {
    input().injectPointer(from, 0, eng::PointerAction::Move);
    input().injectPointer(from, 0, eng::PointerAction::Down);
    run(0.1f);
    for (int i = 1; i <= steps; ++i) {
      input().injectPointer(from + by * static_cast<float>(i), 0, eng::PointerAction::Move);
      run(0.05f);
    }
    input().injectPointer(from + by * static_cast<float>(steps), 0, eng::PointerAction::Up);
  }

  // The fade of every building between the view and `point`.
  static std::vector<float> buildingsBefore(eng::vec3 eye, eng::vec3 point) {
    std::vector<float> fades;
    for (const eng::SceneRayHit& hit :
         eng::raycastAll(eye, point - eye, glm::distance(eye, point))) {
      if (hit.object->getComponent<SeeThrough>()) {
        fades.push_back(hit.object->getComponent<eng::MeshRenderer>()->fade());
      }
    }
    return fades;
  }
  // A 3 x 3 x 3 grid through the dinosaur's body box, drawn in from its faces.
  static std::vector<eng::vec3> silhouette(const eng::BoxCollider& body) {
    std::vector<eng::vec3> points;
    for (const float x : {-0.3f, 0.0f, 0.3f}) {
      for (const float y : {-0.3f, 0.0f, 0.3f}) {
        for (const float z : {-0.3f, 0.0f, 0.3f}) {
          const eng::vec3 local = body.center() + body.size() * eng::vec3(x, y, z);
          points.push_back(body.transform().transformPoint(local));
        }
      }
    }
    return points;
  }
  bool insideABuilding(eng::vec3 point) const {
    for (const eng::BoxCollider* box : eng::findComponents<eng::BoxCollider>(*world)) {
      if (!box->gameObject().getComponent<SeeThrough>()) continue;
      const eng::vec3 local = box->transform().inverseTransformPoint(point) - box->center();
      if (glm::all(glm::lessThan(glm::abs(local), box->size() * 0.5f))) return true;
    }
    return false;
  }

  eng::WorldHandle world;
};

// Level 1: the dinosaur turns about, stops on the sidewalk before a low tower, and the player
// drags the view round over the tower's roof, so the tower stands between view and dinosaur.
TEST_F(CityView, TheDinosaurStaysInSightWhenTheViewSwingsOverABuilding) {
  sticks(-1, 0, 1.5f);
  sticks(0, 0.5f, 1.1f);
  sticks(-1, 0, 1.5f);
  sticks(0, 0.5f, 2.2f);
  sticks(0, 0, 0.3f);
  drag({800, 400}, {-22, 0}, 18);

  const eng::Transform& eye = eng::mainCamera(*world)->transform();
  const FollowLens& lens = *eng::findComponent<FollowLens>(*world);
  int inTheWay = 0, hidden = 0, inside = 0;
  for (int i = 0; i < 60 * 3; ++i) {
    eng::frame(*world, kFrame);
    for (const eng::vec3 point : silhouette(*lens.Body)) {
      for (const float fade : buildingsBefore(eye.position(), point)) {
        ++inTheWay;
        if (fade == 0 && i > 10) ++hidden;  // a building fades in over a few frames
      }
    }
    inside += insideABuilding(eye.position()) ? 1 : 0;
  }
  EXPECT_GT(inTheWay, 100) << "a building stood between the view and the dinosaur";
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(inside, 0);
}

// Every level's named targets are on the map with their pictograms and pointers, their plain
// markers give way, and the route runs from the start past them.
TEST_F(CityView, EachMissionsNamedTargetsAreOnTheMap) {
  for (const int level : {1, 5, 7, 12}) {
    start(level);
    int statues = 0, tankers = 0, gunships = 0;
    for (const RadarHandler* radar : eng::findComponents<RadarHandler>(*world)) {
      const eng::GameObject& target = radar->gameObject();
      statues += target.compareTag("wallstatue") ? 1 : 0;
      tankers += target.compareTag("militarytanker") ? 1 : 0;
      gunships += target.compareTag("MailBox") ? 1 : 0;
      EXPECT_EQ(radar->MissionIcon->transform().parent(), nullptr) << level;
      for (const auto& object : eng::objects(*world)) {
        if (object->name() == "MapMarker" && object->transform().isChildOf(target.transform())) {
          EXPECT_FALSE(object->activeInHierarchy()) << level;
        }
      }
    }
    for (const level::TargetRow& row : level::levelTargets(level)->rows) {
      const int shown = row.kind == level::TargetKind::Statue   ? statues
                        : row.kind == level::TargetKind::Tanker ? tankers
                        : row.kind == level::TargetKind::Boat   ? gunships
                                                                : row.required;
      EXPECT_GE(shown, row.required) << "level " << level << " kind " << static_cast<int>(row.kind);
    }
    const auto* route = eng::findComponent<LineDraw_Tovi>(*world);
    ASSERT_NE(route, nullptr) << level;
    EXPECT_GE(route->LineObj->positionCount(), 4) << level;
  }
}

}  // namespace
