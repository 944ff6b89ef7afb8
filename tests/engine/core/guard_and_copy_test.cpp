#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/required.h"
#include "recorder.h"

namespace {

// Uses a reference every frame; counts how far each frame got.
class Chaser : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> target;
  int before = 0;
  int after = 0;
  void onFrame() override {
    ++before;
    target->transform().translate({1, 0, 0});  // throws once the target is gone
    ++after;
  }
};

class Neighbour : public eng::Behaviour {
 public:
  int frames = 0;
  void onFrame() override { ++frames; }
};

TEST(MissingReference, SkipsOnlyTheRestOfOneCallback) {
  eng::setLogEcho(false);
  eng::clearLog();
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& target = eng::createObject(world, "target");
  eng::GameObject& hunter = eng::createObject(world, "hunter");
  Chaser& chaser = hunter.addComponent<Chaser>();
  Neighbour& neighbour = hunter.addComponent<Neighbour>();
  chaser.target = target;
  eng::frame(world, 1.0f / 60);
  EXPECT_EQ(chaser.after, 1);
  eng::destroy(world, target);
  eng::frame(world, 1.0f / 60);  // still there during this frame
  EXPECT_EQ(chaser.after, 2);
  eng::frame(world, 1.0f / 60);
  eng::frame(world, 1.0f / 60);
  EXPECT_EQ(chaser.before, 4);
  EXPECT_EQ(chaser.after, 2);
  EXPECT_EQ(neighbour.frames, 4);  // the other behaviour on the object is untouched
  std::size_t lines = 0;
  for (const eng::LogLine& line : eng::logLines()) {
    lines += line.text.find(
                 "Chaser.onFrame on 'hunter': missing reference to GameObject "
                 "(destroyed)") != std::string::npos;
  }
  EXPECT_EQ(lines, 1u);  // a frame hook failing the same way every frame is reported once
  // An unset reference reads as missing too, and never as a crash.
  eng::Ref<eng::GameObject> unset;
  EXPECT_FALSE(unset);
  EXPECT_THROW(unset->name(), eng::MissingReference);
}

// Fails every frame with a message of its own choosing.
class Grumbler : public eng::Behaviour {
 public:
  std::string complaint = "no model 99";
  void onFrame() override { throw eng::MissingReference(complaint); }
};

std::size_t linesWith(const std::string& text) {
  std::size_t lines = 0;
  for (const eng::LogLine& line : eng::logLines()) {
    lines += line.text.find(text) != std::string::npos;
  }
  return lines;
}

// Reported once per behaviour and failure: a new failure, or the same one from a new behaviour,
// is reported again.
TEST(MissingReference, AFrameHookFailingEveryFrameIsReportedOncePerFailure) {
  eng::setLogEcho(false);
  eng::clearLog();
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  Grumbler& first = eng::createObject(world, "first").addComponent<Grumbler>();
  for (int i = 0; i < 10; ++i) eng::frame(world, 1.0f / 60);
  EXPECT_EQ(linesWith("Grumbler.onFrame on 'first': no model 99"), 1u);
  first.complaint = "no model -7";
  for (int i = 0; i < 10; ++i) eng::frame(world, 1.0f / 60);
  EXPECT_EQ(linesWith("no model -7"), 1u);

  eng::destroy(world, first.gameObject());
  eng::createObject(world, "second").addComponent<Grumbler>();
  for (int i = 0; i < 10; ++i) eng::frame(world, 1.0f / 60);
  EXPECT_EQ(linesWith("Grumbler.onFrame on 'second': no model 99"), 1u);
  EXPECT_EQ(eng::logLines().size(), 3u);
}

// A position read from outside (a stored dinosaur of -7) is named as it was given.
TEST(MissingReference, AnElementOutsideTheArrayIsNamedWithItsSign) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  const std::vector<eng::Ref<eng::GameObject>> models = {eng::createObject(world, "model")};
  EXPECT_EQ(&eng::requireElement(models, 0, "MyDino"), models[0].get());
  const std::pair<int, const char*> misses[] = {{-7, "MyDino has no element -7"},
                                                {1, "MyDino has no element 1"},
                                                {99, "MyDino has no element 99"}};
  for (const auto& [index, says] : misses) {
    try {
      eng::requireElement(models, index, "MyDino");
      ADD_FAILURE() << index;
    } catch (const eng::MissingReference& miss) {
      EXPECT_STREQ(miss.what(), says);
    }
  }
}

// A prefab whose behaviour points at its own child, at a sibling component and at an outside
// object.
class Turret : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> muzzle;
  eng::Ref<Neighbour> helper;
  eng::Ref<eng::GameObject> outside;
  std::vector<eng::Ref<eng::GameObject>> parts;
  int created = 0;
  void onCreate() override { ++created; }
};

TEST(Instantiate, RemapsReferencesInsideTheCopy) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& scenery = eng::createObject(world, "scenery");
  eng::GameObject& prefab = eng::createObject(world, "Turret");
  eng::GameObject& muzzle = eng::createObject(world, "Muzzle", &prefab.transform());
  muzzle.transform().setLocalPosition({0, 1, 2});
  Turret& turret = prefab.addComponent<Turret>();
  Neighbour& helper = prefab.addComponent<Neighbour>();
  turret.muzzle = muzzle.transform();
  turret.helper = helper;
  turret.outside = scenery;
  turret.parts = {prefab, muzzle};
  prefab.setTag("Tank");
  prefab.setLayer(9);

  eng::GameObject& copy = eng::instantiate(world, prefab, {10, 0, 0}, eng::fromEuler({0, 90, 0}));
  EXPECT_EQ(copy.name(), "Turret(Clone)");
  EXPECT_EQ(copy.tag(), "Tank");
  EXPECT_EQ(copy.layer(), 9);
  Turret* copied = copy.getComponent<Turret>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->created, turret.created + 1);  // fields are copied, then it is created
  ASSERT_TRUE(copied->muzzle);
  EXPECT_EQ(&copied->muzzle->gameObject().transform().parent()->gameObject(), &copy);
  EXPECT_NE(copied->muzzle.get(), &muzzle.transform());
  EXPECT_EQ(copied->helper.get(), copy.getComponent<Neighbour>());
  EXPECT_EQ(copied->outside.get(), &scenery);  // outside the subtree: unchanged
  ASSERT_EQ(copied->parts.size(), 2u);
  EXPECT_EQ(copied->parts[0].get(), &copy);
  EXPECT_EQ(copied->parts[1].get(), &copied->muzzle->gameObject());
  // The pose was applied: the muzzle sits 2 ahead of a copy turned to face +X.
  const eng::vec3 p = copied->muzzle->position();
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // The original is untouched.
  EXPECT_EQ(turret.muzzle.get(), &muzzle.transform());
}

TEST(Instantiate, InactiveTemplateMakesAnInactiveCopy) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& prefab = eng::createObject(world, "Popup");
  Turret& t = prefab.addComponent<Turret>();
  prefab.setActive(false);
  eng::GameObject& copy = eng::instantiate(world, prefab);
  EXPECT_EQ(t.created, 1);  // the template was created before it was hidden
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.getComponent<Turret>()->created, 1);  // copied field, no creation yet
  copy.setActive(true);
  EXPECT_EQ(copy.getComponent<Turret>()->created, 2);
}

}  // namespace
