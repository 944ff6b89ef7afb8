// The map gestures and the small pointer behaviours: panning and zooming the legend map, the
// map collider's pan, turning an object by dragging over it, and the touch marker.

#include "app/pointer_routing.h"
#include "camera/mouse_drag_fun.h"
#include "camera/move_map.h"
#include "camera/swipe_handler.h"
#include "camera/touch_test.h"
#include "camera_scene.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_render_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "level/game_play_script.h"

namespace cam::test {
namespace {

// A world whose pointers reach colliders seen from a main camera at z = -10, looking along +Z,
// and a legend map: a map camera at 800 over the city with its second camera.
class Gestures : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    eng::addSystem(*world, std::make_unique<eng::ui::UiSystem>(glm::ivec2(1280, 800)));
    eng::SceneRenderSystem::of(*world).setScreenSize({1280, 800});
    app::routePointersToColliders(*world);
    eng::GameObject& eye = eng::createObject(*world, "Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<eng::Camera>();

    eng::GameObject& map = eng::createObject(*world, "MapCamera");
    map.transform().setPosition({0, 800, 0});
    map.transform().setEulerAngles({90, 0, 0});
    mapCamera = &map.addComponent<eng::Camera>();
    mapCamera->setOrthographic(true);
    mapCamera->setOrthographicSize(300);
    marks = &eng::createObject(*world, "MarkCamera", &map.transform()).addComponent<eng::Camera>();
    marks->setOrthographic(true);
    marks->setOrthographicSize(300);
  }
  // A box before the main camera, filling the middle of the screen.
  eng::GameObject& screenBox(const char* name) {
    eng::GameObject& box = eng::createObject(*world, name);
    box.addComponent<eng::BoxCollider>().setSize({6, 6, 1});
    return box;
  }
  SwipeHandler& swipe() {
    auto& made = eng::createObject(*world, "LegendMap").addComponent<SwipeHandler>();
    made.bigMapView = *mapCamera;
    made.bigMap2View = *marks;
    return made;
  }
  void click(SwipeHandler& handler, const char* name) {
    eng::GameObject& button = eng::createObject(*world, name);
    handler.ButtonClick(button);
    eng::destroy(*world, button);
  }
  eng::vec3 mapAt() const { return mapCamera->transform().position(); }
  void touch(int id, eng::TouchPhase phase, eng::vec2 at) { input->injectTouch(id, phase, at); }

  eng::Camera* mapCamera = nullptr;
  eng::Camera* marks = nullptr;
};

TEST_F(Gestures, ZoomButtonsStepBothMapCamerasWithinTheirLimits) {
  SwipeHandler& handler = swipe();
  frames(1);
  EXPECT_FLOAT_EQ(handler.SwipeSpeed, 6);  // a fiftieth of size 300 before any zoom
  struct Case {
    const char* button;
    float from, to, speed;
  };
  const Case cases[] = {
      {"ZoomIn", 300, 250, 7.5f}, {"ZoomIn", 50, 50, 1.5f},  {"ZoomOut", 300, 350, 10.5f},
      {"ZoomOut", 500, 500, 15},  {"Other", 300, 300, 1.5f},
  };
  for (const Case& c : cases) {
    mapCamera->setOrthographicSize(c.from);
    marks->setOrthographicSize(c.from);
    handler.SwipeSpeed = 1.5f;
    click(handler, c.button);
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), c.to) << c.button << " " << c.from;
    EXPECT_FLOAT_EQ(marks->orthographicSize(), c.to) << c.button << " " << c.from;
    EXPECT_FLOAT_EQ(handler.SwipeSpeed, c.speed) << c.button << " " << c.from;
  }
}

TEST_F(Gestures, DraggingOnTheLegendMapSlidesItWithTheFingerAndStopsAtTheCityEdge) {
  SwipeHandler& handler = swipe();
  handler.PanMin = {-200, -200};
  handler.PanMax = {200, 200};
  mapCamera->setOrthographicSize(50);  // 160 x 100 seen on this 1280 x 800 screen
  frames(1);
  handler.SwipeSpeed = 6;
  // Pressed on the map: the level controller's drag flag is up while the finger stays down.
  mouseMove({600, 400});
  mouse({600, 400}, true);
  GamePlayScript::dragBegin = true;
  frames(1);
  mouseMove({650, 380});  // 50 right, 20 down: the camera goes the other way, 0.1 x 6 per pixel
  frames(1);
  EXPECT_NEAR(mapAt().x, -30, 1e-3f);
  EXPECT_NEAR(mapAt().z, 12, 1e-3f);
  mouseMove({950, 380});  // far right: the map's left edge meets the city's at x = -200
  frames(1);
  EXPECT_NEAR(mapAt().x, -120, 1e-3f);
  mouseMove({900, 380});  // and comes back at once
  frames(1);
  EXPECT_NEAR(mapAt().x, -90, 1e-3f);
  // Zoomed out past the city, the city stays in the middle.
  mapCamera->setOrthographicSize(300);
  mouseMove({800, 300});
  frames(1);
  EXPECT_NEAR(mapAt().x, 0, 1e-3f);
  EXPECT_NEAR(mapAt().z, 0, 1e-3f);
  mouse({800, 300}, false);
  GamePlayScript::dragBegin = false;
  frames(1);
  // A press that does not land on the map still restarts the pan from where the camera is.
  mouse({100, 100}, true);
  frames(1);
  EXPECT_EQ(handler.offset, mapAt());
  EXPECT_EQ(handler.curScreenPoint, eng::vec3(0));
}

TEST_F(Gestures, PinchingZoomsTheMapWithinTheButtonLimits) {
  SwipeHandler& handler = swipe();
  frames(1);
  GamePlayScript::dragBegin = true;
  touch(0, eng::TouchPhase::Began, {500, 400});
  frames(1);
  touch(1, eng::TouchPhase::Began, {700, 400});
  frames(1);
  const eng::vec3 before = mapAt();
  touch(0, eng::TouchPhase::Moved, {400, 400});  // fingers twice as far apart: half the size
  touch(1, eng::TouchPhase::Moved, {800, 400});
  frames(1);
  EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 150);
  EXPECT_FLOAT_EQ(marks->orthographicSize(), 150);
  EXPECT_FLOAT_EQ(handler.SwipeSpeed, 4.5f);
  EXPECT_EQ(mapAt(), before) << "a pinch does not pan";
  touch(0, eng::TouchPhase::Moved, {20, 400});
  touch(1, eng::TouchPhase::Moved, {1260, 400});
  frames(1);
  EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 50);
  touch(0, eng::TouchPhase::Moved, {598, 400});
  touch(1, eng::TouchPhase::Moved, {602, 400});
  frames(1);
  EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 500);
}

TEST_F(Gestures, TheMouseWheelZoomsTheOpenMap) {
  swipe();
  frames(1);
  input->injectScroll(2);
  frames(1);
  EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 200);
  input->injectScroll(-20);
  frames(1);
  EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 500);
}

TEST_F(Gestures, DraggingOnTheMapColliderPansTwentyFiveUnitsPerAxisUnit) {
  auto& pan = screenBox("MapCollider").addComponent<MoveMap>();
  pan.bigMapView = *mapCamera;
  frames(1);
  EXPECT_EQ(pan.currentStartPosition, eng::vec3(0, 800, 0));
  mouseMove({640, 400});
  mouse({640, 400}, true);
  frames(1);
  mouseMove({650, 400});  // ten pixels: one unit of "Mouse X"
  frames(1);
  EXPECT_NEAR(mapAt().x, -25, 1e-3f);
  mouseMove({650, 410});
  frames(1);
  EXPECT_NEAR(mapAt().z, -25, 1e-3f);
  mouse({650, 410}, false);
  frames(1);
  mouse({640, 400}, true);  // a new press pans from where the camera is
  frames(1);
  mouseMove({630, 400});
  frames(1);
  EXPECT_NEAR(mapAt().x, 0, 1e-3f);
}

TEST_F(Gestures, DraggingOverAnObjectTurnsItAboutItsVerticalAxis) {
  eng::GameObject& box = screenBox("Turntable");
  auto& turn = box.addComponent<MouseDragFun>();
  auto& label = eng::createObject(*world, "Label").addComponent<eng::ui::Text>();
  turn.Mytxt = label;
  mouseMove({640, 400});
  mouse({640, 400}, true);
  frames(1);
  mouseMove({660, 405});  // 20 right and 5 up: (20 + 5) x 0.4 = 10 degrees
  frames(1);
  EXPECT_NEAR(box.transform().eulerAngles().y, 10, 1e-3f);
  EXPECT_EQ(label.text(), "True 1");
  mouse({660, 405}, false);
  frames(1);
  mouseMove({700, 405});
  frames(1);
  EXPECT_NEAR(box.transform().eulerAngles().y, 10, 1e-3f);
  EXPECT_EQ(label.text(), "False 1");
}

TEST_F(Gestures, UiDragEnablesCountAndTheLastDisableStopsTheTurn) {
  eng::GameObject& box = screenBox("Turntable");
  auto& turn = box.addComponent<MouseDragFun>();
  turn.Mytxt = eng::createObject(*world, "Label").addComponent<eng::ui::Text>();
  mouseMove({700, 405});
  frames(1);
  // Two enables from the UI and one disable keep it turning; the second disable stops it.
  turn.SwipeEnabler();
  turn.SwipeEnabler();
  turn.SwipeDisable();
  mouseMove({680, 405});  // 20 left: 8 degrees the other way
  frames(1);
  EXPECT_NEAR(box.transform().eulerAngles().y, 352, 1e-3f);
  turn.SwipeDisable();
  mouseMove({600, 405});
  frames(1);
  EXPECT_NEAR(box.transform().eulerAngles().y, 352, 1e-3f);
  EXPECT_EQ(turn.countt, 0);
}

TEST_F(Gestures, TheTouchMarkerFollowsTheOneFingerAndTheSecondTakesOverFromFingerZero) {
  eng::GameObject& box = screenBox("Board");
  auto& tester = eng::createObject(*world, "TouchTest").addComponent<TouchTest>();
  eng::GameObject& marker = eng::createObject(*world, "Marker");
  tester.aa = marker;
  tester.M2Txt = eng::createObject(*world, "M2Txt").addComponent<eng::ui::Text>();
  touch(0, eng::TouchPhase::Began, {640, 400});
  frames(1);
  EXPECT_NEAR(marker.transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(marker.transform().position().z, -8.5f, 1e-5f);
  EXPECT_EQ(tester.M2Txt->text(), "1 :: 0 ::: 1");
  bool logged = false;
  for (const eng::LogLine& line : eng::logLines()) {
    logged |= line.text.find("User tapped on game object Board") != std::string::npos;
  }
  EXPECT_TRUE(logged);
  touch(1, eng::TouchPhase::Began, {700, 420});
  frames(1);
  touch(0, eng::TouchPhase::Ended, {640, 400});
  frames(1);  // finger 0 has lifted: finger 1 counts as finger 0 now
  const eng::vec3 at = marker.transform().position();
  EXPECT_GT(at.x, 0.1f);
  EXPECT_GT(at.y, 0.01f);
  (void)box;
}

}  // namespace
}  // namespace cam::test
