// Civilians: the 30 s / 10 s pacing, the spawner's slots and period, and the wanderer's choice
// of destinations.

#include <map>
#include <set>

#include "ambient/civilian_panic.h"
#include "ambient/generatepeople.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/people_running.h"
#include "ambient_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_fixtures.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_system.h"
#include "engine/scene/camera.h"

namespace ambient::test {
namespace {

class Civilians : public AmbientScene {
 protected:
  eng::ControllerPtr civilianController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->addTrigger("CurrentAnimationtrig");
    c->addState("Walk", namedClip("Walk"));
    return c;
  }
};

// A civilian facing along +Z gains 40 units a cycle; one facing +X comes home every two.
TEST_F(Civilians, PacesThirtySecondsForwardAndTenBack) {
  const struct {
    float yaw;
    eng::vec3 at30, at40, at70, at80;
  } cases[] = {
      {0, {0, 0, 60}, {0, 0, 40}, {0, 0, 100}, {0, 0, 80}},
      {90, {60, 0, 0}, {80, 0, 0}, {20, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    SetUp();
    eng::GameObject& person = object("Person");
    person.transform().setLocalEulerAngles({0, c.yaw, 0});
    auto& pacer = person.addComponent<PeopleRunning>();
    const auto expectAt = [&](float t, eng::vec3 where) {
      seconds(t - static_cast<float>(eng::timeOf(*world).time()));
      EXPECT_LT(glm::distance(person.transform().position(), where), 0.1f) << "at " << t;
    };
    expectAt(30, c.at30);
    seconds(1);
    EXPECT_TRUE(pacer.Is_MoveBack);
    expectAt(40, c.at40);
    seconds(1);
    EXPECT_TRUE(pacer.Is_MoveFront);
    expectAt(70, c.at70);
    expectAt(80, c.at80);
  }
}

TEST_F(Civilians, ASwitchedOffPacerStandsStill) {
  eng::GameObject& person = object("Person");
  auto& pacer = person.addComponent<PeopleRunning>();
  seconds(2);
  pacer.setEnabled(false);
  const eng::vec3 down = person.transform().position();
  seconds(40);
  EXPECT_EQ(person.transform().position(), down);
}

// Beyond the camera's far plane a pacer steps every few frames, yet stands where a near one
// would at every turn.
TEST_F(Civilians, FarPacersStepLessOftenButKeepTheirBeat) {
  eng::GameObject& eye = object("Main Camera");
  eye.setTag("MainCamera");
  eye.addComponent<eng::Camera>().setFarClipPlane(100);
  eng::GameObject& near = object("Near", {0, 0, 0});
  eng::GameObject& far = object("Far", {500, 0, 0});
  near.addComponent<PeopleRunning>();
  auto& farPacer = far.addComponent<PeopleRunning>();
  int farMoves = 0;
  int turns = 0;
  float lastZ = 0;
  bool wasBack = false;
  for (int frame = 0; frame < 60 * 45; ++frame) {
    frames(1);
    const float z = far.transform().position().z;
    if (z != lastZ) ++farMoves;
    lastZ = z;
    // Between turns it lags by at most the frames it gathers; at each turn it settles up.
    EXPECT_NEAR(z, near.transform().position().z, 2 * PeopleRunning::kFarFrames * kFrame);
    if (farPacer.Is_MoveBack != wasBack) {
      ++turns;
      EXPECT_NEAR(z, near.transform().position().z, 1e-3f) << "turn " << turns;
    }
    wasBack = farPacer.Is_MoveBack;
  }
  EXPECT_EQ(turns, 2);  // back at 30 s, forward again at 40 s
  EXPECT_LT(farMoves, 60 * 45 / 6);
}

// All eight slots empty: slot 0 comes back at once, slot 1 at 2 s, then one slot every 10 s,
// and the turn comes round to slot 0 again at 72 s.
TEST_F(Civilians, SpawnerBringsBackOneSlotEveryTenSeconds) {
  eng::GameObject& square = object("Square", {50, 0, 50});
  auto& spawner = square.addComponent<generatepeople>();
  std::vector<eng::GameObject*> slots;
  for (int i = 0; i < generatepeople::kSlots; ++i) {
    eng::GameObject& person =
        object("Civilian" + std::to_string(i), {50, 0, 50}, &square.transform());
    person.transform().setLocalPosition({static_cast<float>(i), 0, 3});
    person.addComponent<eng::Animator>(civilianController());
    person.setActive(false);
    slots.push_back(&person);
  }
  std::map<int, double> revived;
  for (int frame = 0; frame < 60 * 75; ++frame) {
    frames(1);
    for (int i = 0; i < generatepeople::kSlots; ++i) {
      if (slots[static_cast<std::size_t>(i)]->activeSelf() && !revived.count(i)) {
        revived[i] = eng::timeOf(*world).time();
        EXPECT_EQ(slots[static_cast<std::size_t>(i)]->transform().localPosition(), eng::vec3(0));
        EXPECT_TRUE(slots[static_cast<std::size_t>(i)]->getComponent<eng::Animator>()->isTriggerSet(
            "CurrentAnimationtrig"));
      }
    }
    if (frame == 60 * 30) {
      // Slot 0 is back and walks off; hidden again it waits for its next turn at 72 s.
      slots[0]->transform().setLocalPosition({9, 0, 9});
      slots[0]->setActive(false);
      revived.erase(0);
    }
  }
  const std::map<int, double> expected = {{0, 72}, {1, 2},  {2, 12}, {3, 22},
                                          {4, 32}, {5, 42}, {6, 52}, {7, 62}};
  ASSERT_EQ(revived.size(), expected.size());
  for (const auto& [slot, at] : expected) EXPECT_NEAR(revived[slot], at, 0.05) << "slot " << slot;
  EXPECT_EQ(spawner.nextSlot(), 1);
}

TEST_F(Civilians, SpawnerNeverMovesAVisibleCivilian) {
  eng::GameObject& square = object("Square");
  square.addComponent<generatepeople>();
  for (int i = 0; i < generatepeople::kSlots; ++i) {
    eng::GameObject& person = object("Civilian", {}, &square.transform());
    person.transform().setLocalPosition({static_cast<float>(i), 0, 5});
    person.addComponent<eng::Animator>(civilianController());
  }
  seconds(90);
  for (int i = 0; i < generatepeople::kSlots; ++i) {
    const eng::Transform& person = square.transform().child(static_cast<std::size_t>(i));
    EXPECT_EQ(person.localPosition(), eng::vec3(static_cast<float>(i), 0, 5));
    EXPECT_FALSE(
        person.gameObject().getComponent<eng::Animator>()->isTriggerSet("CurrentAnimationtrig"));
  }
}

class Wanderers : public Civilians {
 protected:
  void SetUp() override {
    Civilians::SetUp();
    nav = &eng::addNavSystem(*world, std::filesystem::temp_directory_path() / "stomp-life-nav");
    // A sidewalk (1) beside a road (2), a park (3) further on, all 20 deep in z.
    eng::NavInput input;
    input.pieces = {navtest::quad(0, 0, 10, 20, 1), navtest::quad(10, 0, 30, 20, 2),
                    navtest::quad(30, 0, 40, 20, 3)};
    nav->setMesh(eng::NavMesh::bake(input));
  }

  NaviMeshManager& wanderer(eng::vec3 at, bool human) {
    eng::GameObject& walker = object("Walker", at);
    walker.addComponent<eng::NavMeshAgent>();
    auto& wander = walker.addComponent<NaviMeshManager>();
    wander.isHumann = human;
    return wander;
  }

  eng::NavSystem* nav = nullptr;
};

// Standing on the road, a pedestrian still only ever picks sidewalk or park, within 15 of a
// point within 15 of itself; a drawn point with none of those areas in reach (one high above
// the road) sends it to the origin.
TEST_F(Wanderers, PedestrianPicksPointsOnItsAreasWithinItsRadius) {
  NaviMeshManager& walker = wanderer({20, 0, 10}, true);
  std::set<int> areas;
  int toOrigin = 0;
  for (int i = 0; i < 300; ++i) {
    const eng::vec3 target = walker.RandomNavmeshLocation(15);
    if (target == eng::vec3(0)) {
      ++toOrigin;
      continue;
    }
    const auto on = nav->mesh().nearestPoint(target, 0.05f, NaviMeshManager::kPedestrianAreas);
    ASSERT_TRUE(on.has_value()) << target.x << " " << target.z;
    areas.insert(on->area);
    EXPECT_LE(glm::distance(target, walker.transform().position()), 30.0f);
  }
  EXPECT_EQ(areas, (std::set<int>{1, 3}));
  EXPECT_LT(toOrigin, 150);
}

TEST_F(Wanderers, PedestrianFarFromItsAreasIsSentToTheOrigin) {
  NaviMeshManager& walker = wanderer({500, 0, 500}, true);
  EXPECT_EQ(walker.RandomNavmeshLocation(15), eng::vec3(0));
}

TEST_F(Wanderers, VehiclePicksOnlyTheFirstFourteenReferencePoints) {
  NaviMeshManager& car = wanderer({20, 0, 10}, false);
  eng::GameObject& points = object("RefPoints");
  for (int i = 0; i < 20; ++i)
    object("Ref" + std::to_string(i), {i * 2.0f, 0, 0}, &points.transform());
  car.RefPontObj = points;
  std::set<std::size_t> picked;
  for (int i = 0; i < 500; ++i) {
    const eng::vec3 target = car.RandomNavmeshLocation(15);
    ASSERT_TRUE(car.goal);
    EXPECT_EQ(target, car.goal->transform().position());
    picked.insert(car.goal->transform().siblingIndex());
  }
  EXPECT_EQ(picked.size(), 14u);
  EXPECT_LT(*picked.rbegin(), 14u);
}

TEST_F(Wanderers, NewDestinationAfterOneSecondThenEveryTen) {
  NaviMeshManager& walker = wanderer({5, 0, 10}, true);
  auto& agent = *walker.gameObject().getComponent<eng::NavMeshAgent>();
  seconds(0.9f);
  EXPECT_FALSE(agent.hasPath());
  seconds(0.2f);
  ASSERT_TRUE(agent.hasPath());
  const eng::vec3 first = agent.destination();
  seconds(9.5f);
  EXPECT_EQ(agent.destination(), first);
  agent.setEnabled(false);  // as the contact handler does at a kill
  seconds(1);
  EXPECT_FALSE(agent.hasPath());
  agent.setEnabled(true);
  seconds(10);
  EXPECT_TRUE(agent.hasPath());
}

// Within 22 units a civilian screams and runs; 45 away it calms down. One a spawner stood up
// again after its death is spent and only stands there.
TEST_F(Civilians, PanicsWhenTheDinosaurComesCloseAndCalmsWhenItLeaves) {
  const struct {
    const char* tag;
    bool panics;
  } cases[] = {{"People", true}, {"SecondHit", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    SetUp();
    eng::GameObject& dino = object("Dino", {100, 0, 0});
    eng::GameObject& person = object("Person");
    person.setTag(c.tag);
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->addInteger("Pace", 1);
    controller->addState("Walk", namedClip("Walk"));
    auto& gait = person.addComponent<eng::Animator>(controller);
    auto& voice = person.addComponent<eng::AudioSource>(
        std::make_shared<eng::AudioClip>("Scream", std::vector<float>(22050, 0.1f)));
    auto& panic = person.addComponent<CivilianPanic>();
    panic.dinos = dino;
    seconds(1);
    EXPECT_FALSE(panic.panicking());
    dino.transform().setPosition({15, 0, 0});
    seconds(0.5f);
    EXPECT_EQ(panic.panicking(), c.panics);
    EXPECT_EQ(voice.isPlaying(), c.panics);
    EXPECT_EQ(gait.getInteger("Pace"), c.panics ? 2 : 1);
    dino.transform().setPosition({50, 0, 0});
    seconds(0.5f);
    EXPECT_FALSE(panic.panicking());
    EXPECT_EQ(gait.getInteger("Pace"), 1);
  }
}

}  // namespace
}  // namespace ambient::test
