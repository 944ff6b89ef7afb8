// The physics system in a running world: transforms in and out, events to behaviours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace eng::test {
namespace {

// The one log shared by the HitLog components and the tests. It outlives a single test, so SetUp
// empties it. Lines stand in the order the handlers ran, and several tests compare that order
// exactly.
std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Notes every contact and trigger it receives as "receiver:kind:collider-object>other".
class HitLog : public Behaviour {
 public:
  static void describe(ClassInfo<HitLog>& c) { c.name("HitLog"); }

  void onContactBegin(const ContactEvent& event) override {
    note("contact", event.collider, *event.other);
  }
  void onTriggerEnter(const TriggerEvent& event) override {
    note("trigger", event.collider, *event.other);
  }

 private:
  // The receiver and the collider's object differ when the box sits on a child of the body: a foot
  // under a dino gives "dino:contact:foot>ground".
  void note(const char* kind, const Ref<Component>& collider, const GameObject& other) {
    journal().push_back(gameObject().name() + ":" + kind + ":" + collider->gameObject().name() +
                        ">" + other.name());
  }
};

// A hydrant: on its first contact its box becomes a trigger three units larger.
class Blaster : public Behaviour {
 public:
  static void describe(ClassInfo<Blaster>& c) { c.name("Blaster"); }

  void onContactBegin(const ContactEvent&) override {
    auto& box = *gameObject().getComponent<BoxCollider>();
    // Lets the box grow only once; a further contact handled after the switch would otherwise add
    // another three units.
    if (box.isTrigger()) return;
    box.setTrigger(true);
    // A unit box becomes 4 units a side and so reaches 2 from its centre instead of 0.5.
    box.setSize(box.size() + vec3(3));
  }
};

// A pick-up that disappears on contact.
class Vanish : public Behaviour {
 public:
  static void describe(ClassInfo<Vanish>& c) { c.name("Vanish"); }

  // Deactivates its own object while the contact is still being handed out, so the dispatch has to
  // cope with a collider that leaves midway.
  void onContactBegin(const ContactEvent&) override { gameObject().setActive(false); }
};

// Gives each test a fresh world with a ground slab whose top is at y = 0, so a unit box at rest
// has its centre at 0.5. The ground carries a HitLog too, and its lines turn up in the journal
// beside those of the objects under test.
class PhysicsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    journal().clear();
    GameObject& ground = eng::createObject(world, "ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({100, 1, 100});
    ground.addComponent<HitLog>();
  }

  GameObject& crate(const std::string& name, vec3 position) {
    GameObject& object = eng::createObject(world, name);
    object.transform().setPosition(position);
    object.addComponent<BoxCollider>();
    object.addComponent<Rigidbody>();
    object.addComponent<HitLog>();
    return object;
  }

  // Runs whole frames of 1/60 second, rounded to the nearest count: 0.2 seconds gives 12 frames.
  void runSeconds(float seconds) {
    for (int i = 0; i < std::lround(seconds * 60); ++i) eng::frame(world, 1.0f / 60);
  }

  // Must stay declared above `world`: members initialise in declaration order, and the reference
  // is bound to what this handle holds.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
};

TEST_F(PhysicsSystemTest, CrateFallsOntoTheGroundAndBothSidesHearOfIt) {
  GameObject& box = crate("crate", {0, 3, 0});
  runSeconds(3);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  // Comparing the whole journal also proves that three seconds of lying on the ground add no
  // second contact.
  EXPECT_EQ(journal(), (std::vector<std::string>{"ground:contact:ground>crate",
                                                 "crate:contact:crate>ground"}));
}

// Neither object has a Rigidbody, so the overlap comes about purely through setPosition.
TEST_F(PhysicsSystemTest, TriggerMovedByCodeReachesBothObjects) {
  GameObject& prop = eng::createObject(world, "prop");
  prop.transform().setPosition({10, 0.5f, 0});
  prop.addComponent<BoxCollider>();
  prop.addComponent<HitLog>();
  GameObject& blast = eng::createObject(world, "blast");
  blast.transform().setPosition({0, 5, 0});
  blast.addComponent<BoxCollider>().setTrigger(true);
  blast.addComponent<HitLog>();
  runSeconds(0.2f);
  // The prop's underside already touches the ground at y = 0, yet two colliders without bodies
  // report nothing.
  ASSERT_TRUE(journal().empty());
  // The blast now spans y 0.7 to 1.7 and the prop 0 to 1, an overlap of 0.3.
  blast.transform().setPosition({10, 1.2f, 0});  // over the prop, clear of the ground
  runSeconds(0.2f);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"blast:trigger:blast>prop", "prop:trigger:prop>blast"}));
}

TEST_F(PhysicsSystemTest, ChildColliderRidesTheParentBodyAndTheBodyHearsItsContacts) {
  GameObject& dino = eng::createObject(world, "dino");
  dino.transform().setPosition({0, 3, 0});
  dino.addComponent<Rigidbody>();
  dino.addComponent<HitLog>();
  GameObject& foot = eng::createObject(world, "foot", &dino.transform());
  foot.transform().setLocalPosition({0, -1, 0});
  foot.addComponent<BoxCollider>();
  runSeconds(3);
  // The foot's box rests on the ground, the dino's origin one unit above it.
  EXPECT_NEAR(foot.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(dino.transform().position().y, 1.5f, 0.02f);
  // The foot has no HitLog. Its contact is heard by the dino, which owns the body, while the
  // ground is told of the foot, the object that holds the collider.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"ground:contact:ground>foot", "dino:contact:foot>ground"}));
  EXPECT_EQ(foot.getComponent<BoxCollider>()->attachedRigidbody(), dino.getComponent<Rigidbody>());
}

TEST_F(PhysicsSystemTest, BodyDestroyedAfterThreeSecondsLeavesAStaticPropWhereItLanded) {
  GameObject& prop = crate("bench", {0, 0.5f, 0});
  Rigidbody& body = *prop.getComponent<Rigidbody>();
  body.addForce({8, 5, 0}, ForceMode::VelocityChange);
  // Only the Rigidbody is destroyed, after a delay of 3 seconds; the object and its collider stay.
  // The run below outlasts the delay, so `body` must not be used after it.
  eng::destroy(world, body, 3);
  runSeconds(3.5f);
  EXPECT_EQ(prop.getComponent<Rigidbody>(), nullptr);
  const vec3 rest = prop.transform().position();
  ASSERT_GT(rest.x, 2);
  const auto hit = raycast(rest + vec3(0, 10, 0), {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &prop);
  // The ray still finds the collider, now with no body behind it.
  EXPECT_EQ(hit->body, nullptr);
  EXPECT_NEAR(hit->point.y, rest.y + 0.5f, 0.02f);
  runSeconds(1);
  // Exact equality is intended: with the body gone, nothing may shift the prop even slightly.
  EXPECT_EQ(prop.transform().position(), rest);
}

TEST_F(PhysicsSystemTest, HandlersMayReshapeAndHideCollidersMidDispatch) {
  GameObject& hydrant = eng::createObject(world, "hydrant");
  hydrant.transform().setPosition({0, 0.5f, 0});
  hydrant.addComponent<BoxCollider>();
  hydrant.addComponent<Blaster>();
  hydrant.addComponent<HitLog>();
  GameObject& bin = eng::createObject(world, "bin");
  // The bin spans x 1.3 to 2.3: out of reach of the hydrant's first box, which ends at 0.5, but
  // inside the grown one, which ends at 2.
  bin.transform().setPosition({1.8f, 0.5f, 0});
  bin.addComponent<BoxCollider>();
  bin.addComponent<HitLog>();
  GameObject& pickup = eng::createObject(world, "pickup");
  pickup.transform().setPosition({-10, 0.5f, 0});
  pickup.addComponent<BoxCollider>();
  pickup.addComponent<Vanish>();
  pickup.addComponent<HitLog>();

  GameObject& dino = crate("dino", {0, 3, 0});
  runSeconds(0.1f);
  journal().clear();
  // From about y = 3 the dino's underside has some 1.5 units to go to the hydrant's top, which
  // takes about 0.15 of the 0.5 seconds run.
  dino.getComponent<Rigidbody>()->setVelocity({0, -10, 0});
  runSeconds(0.5f);
  // The dinosaur lands on the hydrant, which blasts; the bin is inside the grown trigger.
  const auto& lines = journal();
  // Counts matching lines rather than comparing the whole journal, since other contacts may be
  // logged as well. It holds a reference, so it also sees what is logged after the later clear.
  const auto saw = [&lines](const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  EXPECT_EQ(saw("hydrant:contact:hydrant>dino"), 1);
  EXPECT_EQ(saw("bin:trigger:bin>hydrant"), 1);
  EXPECT_EQ(saw("hydrant:trigger:hydrant>bin"), 1);

  // The pick-up hides itself in its own handler; the dinosaur still hears of the contact.
  journal().clear();
  // Puts the dino's underside at about 0.7, below the pick-up's top at 1, so they overlap at once.
  dino.transform().setPosition({-10, 1.2f, 0});
  runSeconds(0.1f);
  EXPECT_EQ(saw("dino:contact:dino>pickup"), 1);
  EXPECT_FALSE(pickup.activeSelf());
  // The component survives on the hidden object, but its collider has left the physics world.
  EXPECT_TRUE(pickup.getComponent<BoxCollider>()->physicsId().isNull());
}

TEST_F(PhysicsSystemTest, HiddenObjectsLeaveThePhysicsWorld) {
  GameObject& wall = eng::createObject(world, "wall");
  wall.transform().setPosition({0, 1, 10});
  wall.addComponent<BoxCollider>().setSize({4, 2, 1});
  // No frame runs between the changes and the rays, so hiding and showing must reach the physics
  // world by the time of the next query. The ray runs level at y = 1 and cannot hit the ground.
  const auto see = [] { return raycast({0, 1, 0}, {0, 0, 1}, 50).has_value(); };
  EXPECT_TRUE(see());
  wall.setActive(false);
  EXPECT_FALSE(see());
  wall.setActive(true);
  EXPECT_TRUE(see());
  wall.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(see());
}

TEST_F(PhysicsSystemTest, ABoxGivenWhenAddedStandsWhereOneResizedAfterWould) {
  // Two walls with the same box offset up and ahead: rays meet both at the same distance.
  const vec3 centre{0, 1, 2};
  const vec3 size{4, 2, 1};
  GameObject& given = eng::createObject(world, "given");
  given.transform().setPosition({-10, 0, 10});
  given.addComponent<BoxCollider>(centre, size);
  GameObject& resized = eng::createObject(world, "resized");
  resized.transform().setPosition({10, 0, 10});
  auto& box = resized.addComponent<BoxCollider>();
  box.setCenter(centre);
  box.setSize(size);
  for (const float x : {-10.0f, 10.0f}) {
    SCOPED_TRACE(x);
    const auto low = raycast({x, 1, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(low.has_value());
    // The box centre lies at z = 10 + 2 and its near face half a unit closer: 12 - 0.5 = 11.5.
    EXPECT_NEAR(low->distance, 11.5f, 1e-3f);
    EXPECT_FALSE(raycast({x, 2.5f, 0}, {0, 0, 1}, 50).has_value());  // above the box
  }
  EXPECT_EQ(given.getComponent<BoxCollider>()->size(), size);
}

TEST_F(PhysicsSystemTest, LayerChangedByGameCodeTakesEffectAtTheNextStep) {
  PhysicsSystem::of(world).setLayersCollide(0, 15, false);
  GameObject& debris = crate("debris", {0, 2, 0});
  runSeconds(0.05f);
  // The crate is still in the air here, as the drop to the ground takes about 0.55 seconds. Ending
  // below -3 therefore means it passed through the slab.
  debris.setLayer(15);
  runSeconds(2);
  EXPECT_LT(debris.transform().position().y, -3);
}

// A collider without a body that nobody moves still takes a new layer (spent debris is filed
// where the dinosaur walks through it).
TEST_F(PhysicsSystemTest, LayerOfAnUnmovedColliderWithoutABodyTakesEffectAtTheNextStep) {
  PhysicsSystem::of(world).setLayersCollide(0, 15, false);
  GameObject& box = crate("crate", {0, 2, 0});
  runSeconds(1);
  ASSERT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  // The crate already rests on the ground, so the new layer has to end a standing contact, not
  // just prevent a coming one.
  eng::find(world, "ground")->setLayer(15);
  runSeconds(2);
  EXPECT_LT(box.transform().position().y, -3);
}

TEST_F(PhysicsSystemTest, MeshGroundHoldsACrate) {
  GameObject& street = eng::createObject(world, "street");
  // The ground slab ends at x = 50, so out here only the mesh can hold the crate.
  street.transform().setPosition({200, 0, 0});
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  // Both triangles are wound so that their normals point up, towards the falling crate.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  street.addComponent<MeshCollider>().setMesh(mesh);
  GameObject& box = crate("crate", {200, 2, 0});
  runSeconds(2);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace eng::test
