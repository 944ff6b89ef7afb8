// Map icons and radar pointers of mission targets, and the map's path line.

#include "camera/line_draw_tovi.h"
#include "camera/radar_handler.h"
#include "camera/radar_pointer_filter.h"
#include "camera_scene.h"
#include "dino/dino_controller.h"
#include "engine/core/log.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite_renderer.h"

namespace cam::test {
namespace {

// Handles to the pieces that Radar::target builds. The pointers own nothing and dangle once the
// world destroys an object, so a test that outlives one copies it into an eng::Ref first.
struct Target {
  eng::GameObject* object = nullptr;
  RadarHandler* radar = nullptr;
  eng::GameObject* icon = nullptr;
  eng::GameObject* pointer = nullptr;
  eng::SpriteRenderer* arrow = nullptr;
};

class Radar : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    // Made before any target, because the tests measure every pointer's place, heading and 60 unit
    // limit from the dinosaur.
    dinosaur();
  }
  // A target at `at` with its icon and its pointer (pointer, arm, arrow) under it.
  Target target(eng::vec3 at, bool needed = true) {
    Target made;
    made.object = &eng::createObject(*world, "Target");
    made.object->transform().setPosition(at);
    // The 40 degree turn is there to be ignored: an icon that kept it would have up().z of about
    // 0.77 (cos 40) instead of 1.
    made.object->transform().setEulerAngles({0, 40, 0});
    made.icon = &eng::createObject(*world, "Icon", &made.object->transform());
    made.icon->transform().setLocalPosition({0, 6, 0});
    made.icon->addComponent<eng::SpriteRenderer>().setBillboard(false);
    made.pointer = &eng::createObject(*world, "Pointer", &made.object->transform());
    eng::GameObject& arm = eng::createObject(*world, "Arm", &made.pointer->transform());
    eng::GameObject& arrow = eng::createObject(*world, "Arrow", &arm.transform());
    // The arrow sits 50 along the pointer's own +Z, so turning the pointer swings it around toward
    // the target.
    arrow.transform().setLocalPosition({0, 0, 50});
    made.arrow = &arrow.addComponent<eng::SpriteRenderer>();
    made.radar = &made.object->addComponent<RadarHandler>();
    // The handler is wired up after addComponent but before the caller runs a frame, so its first
    // step already finds its icon and pointer.
    made.radar->NeedRadarIcon = needed;
    made.radar->MissionIcon = *made.icon;
    made.radar->RadarRef = *made.pointer;
    return made;
  }
};

TEST_F(Radar, TheIconLiesFlatOverTheTargetOnItsOwn) {
  const Target t = target({30, 0, -12});
  frames(1);
  const eng::Transform& icon = t.icon->transform();
  EXPECT_EQ(icon.parent(), nullptr);
  EXPECT_EQ(t.pointer->transform().parent(), nullptr);
  // The height is a fixed 2: neither the target's 0 nor the 6 the icon had as a child survives,
  // while x and z are the target's.
  EXPECT_EQ(icon.position(), eng::vec3(30, 2, -12));
  EXPECT_EQ(icon.localScale(), eng::vec3(5));
  EXPECT_NEAR(icon.eulerAngles().x, 90, 1e-3f);
  EXPECT_NEAR(icon.up().z, 1, 1e-5f) << "the icon's top points north on the map";
}

TEST_F(Radar, ThePointerTurnsFromTheDinosaurToTheTargetAndShowsItsArrowOnlyWhenFar) {
  struct Case {
    const char* name;
    eng::vec3 at;
    bool arrow;
  };
  // The first two cases bracket the limit: exactly 60 keeps the arrow hidden and 60.01 shows it.
  // The other two, about 94 and 22 away, add headings off the X axis.
  const Case cases[] = {
      {"60 ahead", {60, 0, 0}, false},
      {"60.01 ahead", {60.01f, 0, 0}, true},
      {"far behind on the left", {-80, 0, 50}, true},
      {"near to the right", {10, 0, -20}, false},
  };
  // Raised by 0.2 so that height matters: counting it would make the first case about 60.0003
  // away, just over the limit. The pointer is still expected at y 2, not at a height added to this
  // one.
  root->transform().setPosition({0, 0.2f, 0});
  for (const Case& c : cases) {
    const Target t = target(c.at);
    frames(2);
    const eng::Transform& pointer = t.pointer->transform();
    EXPECT_EQ(pointer.position(), eng::vec3(0, 2, 0)) << c.name;
    const eng::vec3 toTarget = glm::normalize(eng::vec3(c.at.x, 0, c.at.z));
    // A dot product of unit vectors above 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(pointer.forward(), toTarget), 0.9999f) << c.name;
    EXPECT_EQ(t.arrow->enabled(), c.arrow) << c.name;
    eng::destroy(*world, *t.object);
    frames(1);
  }
}

TEST_F(Radar, TheIconKeepsOverAMovingTargetAndGoesWithTheTarget) {
  const Target t = target({100, 0, 0});
  frames(2);
  t.object->transform().setPosition({40, 0, 30});
  frames(1);
  EXPECT_EQ(t.icon->transform().position(), eng::vec3(40, 2, 30));
  EXPECT_FALSE(t.arrow->enabled());  // 50 away now
  // Refs are taken while both objects still exist; they can be asked alive() after the
  // destruction, which the raw pointers in Target cannot.
  const eng::Ref<eng::GameObject> icon = *t.icon, pointer = *t.pointer;
  t.object->setTag("SecondHit");  // spent: nothing left to point at
  frames(2);
  EXPECT_FALSE(icon.alive());
  EXPECT_FALSE(pointer.alive());

  // The second way a target can end. Its icon left the hierarchy in the first frame, so destroying
  // the target does not take the icon along as a child; it has to be removed separately.
  const Target other = target({-90, 0, 0});
  frames(2);
  const eng::Ref<eng::GameObject> otherIcon = *other.icon;
  eng::destroy(*world, *other.object);
  frames(2);
  EXPECT_FALSE(otherIcon.alive());
}

// Several far targets of one kind read as one arrow, toward the nearest; a target near enough
// to be on the map itself does not take the arrow, and other kinds keep theirs.
TEST_F(Radar, FarTargetsOfOneKindShowOneArrowThatOfTheNearest) {
  root->transform().setPosition({0, 0.2f, 0});
  // Distances from the dinosaur are about 100, 141, 20 and 120. The 20 is the smallest, yet being
  // inside the 60 limit it must neither show an arrow nor keep the one at 100 from showing.
  const Target nearest = target({100, 0, 10});
  const Target farther = target({140, 0, 20});
  const Target onTheMap = target({20, 0, 0});
  const Target otherKind = target({-120, 0, 0});
  auto& tankers = eng::createObject(*world, "Tankers").addComponent<RadarPointerFilter>();
  // A kind is simply the list held by one filter. The nearest far target goes in last, so picking
  // the first entry would fail, and otherKind is left out so that its arrow depends on its own
  // distance alone.
  for (const Target* t : {&farther, &onTheMap, &nearest}) tankers.Radars.emplace_back(*t->radar);
  frames(2);
  EXPECT_TRUE(nearest.arrow->enabled());
  EXPECT_FALSE(farther.arrow->enabled());
  EXPECT_FALSE(onTheMap.arrow->enabled());
  EXPECT_TRUE(otherKind.arrow->enabled());

  // The spent target stays in the filter's list, so the filter has to pass over an entry whose
  // pointer is gone before it can give the arrow to the one at 141.
  nearest.object->setTag("SecondHit");  // spent: the next one takes the arrow
  frames(2);
  EXPECT_TRUE(farther.arrow->enabled());
  EXPECT_FALSE(onTheMap.arrow->enabled());
}

TEST_F(Radar, ATargetThatTakesNoPartLeavesItsIconAndPointerAlone) {
  const Target t = target({90, 0, 0}, false);
  frames(3);
  // Parent and local positions are the telling checks here: at 90 away the arrow would be on for a
  // working target too.
  EXPECT_EQ(t.icon->transform().parent(), &t.object->transform());
  EXPECT_EQ(t.icon->transform().localPosition(), eng::vec3(0, 6, 0));
  EXPECT_EQ(t.pointer->transform().localPosition(), eng::vec3(0));
  EXPECT_TRUE(t.arrow->enabled());
}

TEST_F(Radar, ATargetMissingItsArrowStopsOnlyItsOwnStep) {
  const Target broken = target({90, 0, 0});
  // Removed before the first frame, so the handler meets the gap the first time it steps. The
  // whole target must still aim and show its arrow, and the failure must leave a line in the log.
  eng::destroy(*world, broken.arrow->gameObject());
  const Target whole = target({-90, 0, 0});
  frames(3);
  EXPECT_TRUE(whole.arrow->enabled());
  EXPECT_GT(glm::dot(whole.pointer->transform().forward(), eng::vec3(-1, 0, 0)), 0.999f);
  EXPECT_FALSE(eng::logLines().empty());
}

class PathLine : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    dinosaur();
    eng::GameObject& mapLine = eng::createObject(*world, "MapLine");
    line = &mapLine.addComponent<eng::LineRenderer>();
    // Paths draw into the line held by the dinosaur's controller, reached through the static
    // myScript, so the dinosaur must exist before this assignment.
    DinoController::myScript->LineObjM = *line;
  }
  // Builds a path of points 10 apart along X at z 5. The path holds the transforms themselves, so
  // repeated point names in later cases do not matter.
  LineDraw_Tovi& drawer(int points) {
    auto& made = eng::createObject(*world, "Path").addComponent<LineDraw_Tovi>();
    for (int i = 0; i < points; ++i) {
      eng::GameObject& point = eng::createObject(*world, "Point" + std::to_string(i));
      point.transform().setPosition({static_cast<float>(i) * 10, 0, 5});
      made.pathobjects.emplace_back(point.transform());
    }
    return made;
  }
  eng::LineRenderer* line = nullptr;
};

TEST_F(PathLine, FollowsItsPointsAndIgnoresListsOfNoneOrOneHundred) {
  struct Case {
    int points;
    bool drawn;
  };
  for (const Case c : {Case{3, true}, Case{99, true}, Case{0, false}, Case{100, false}}) {
    LineDraw_Tovi& path = drawer(c.points);
    frames(1);
    // The count is set even for the refused list of 100; what is refused is the copying of
    // positions, which the moved last point brings out.
    EXPECT_EQ(line->positionCount(), c.points);
    if (c.points > 0) path.pathobjects.back()->setPosition({7, 8, 9});
    frames(1);
    // The count is tested first because back() on an empty list is undefined; for no points, moved
    // is simply false.
    const bool moved = c.points > 0 && line->positions().back() == eng::vec3(7, 8, 9);
    EXPECT_EQ(moved, c.drawn) << c.points;
    // All cases share one line, so the old path has to go before the next one is made or both
    // would write to it.
    eng::destroy(*world, path.gameObject());
    frames(1);
  }
}

}  // namespace
}  // namespace cam::test
