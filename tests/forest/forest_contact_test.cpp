// The forest contact rules: one case per rule with and without a body, then what the order and
// the counting mean over several hits, the completion test, the knock's 3 s body, and a fallen
// tree that the dinosaur walks through.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "forest_scene.h"
#include "state/my_gameprefs.h"

namespace forest::test {
namespace {

// The dinosaur's travel while the hits land: 10 units a second along +X. A force-mode push of
// s x that changes a body of mass 1 by s x 10 x 0.02 = s / 5 in one physics step.
const eng::vec3 kTravel{10, 0, 0};

class ForestContact : public ForestScene {
 protected:
  void hitWhileWalking(eng::GameObject& obj) {
    controller->DinoMovement = kTravel;
    hit(obj);
  }
  // The push factor a body got along the travel in the last physics step.
  float pushFactor(const eng::GameObject& obj) const { return bodyOf(obj)->velocity().x * 5; }
  bool ignoresDinosaur(const eng::GameObject& obj) const {
    const eng::PhysicsWorld& physics = eng::PhysicsSystem::of(*world).physics();
    return physics.collisionIgnored(
        obj.getComponent<eng::BoxCollider>()->physicsId(),
        handler->gameObject().getComponent<eng::BoxCollider>()->physicsId());
  }
};

struct RuleCase {
  const char* tag;
  bool withBody;
  int level;
  int points;
  std::optional<Kind> kind;  // the kill counted, if any
  bool advancesTarget;
  const char* tagAfter;
  std::optional<float> push;  // the push factor, if pushed
};

TEST_F(ForestContact, EachRuleScoresCountsPushesAndRetags) {
  const RuleCase cases[] = {
      {"Tree", false, 3, 5, Kind::Tree, true, "SecondHit", 50},
      {"Tree", true, 3, 0, std::nullopt, false, "Tree", std::nullopt},
      {"Stag", true, 1, 50, Kind::Stag, true, "SecondHit", 50},
      {"Stag", true, 6, 50, Kind::Stag, false, "SecondHit", 50},
      {"Zebra", true, 2, 100, Kind::Zebra, true, "SecondHit", 30},
      {"Sheep", true, 4, 100, Kind::Sheep, true, "SecondHit", 30},
      {"DinoChild2", false, 5, 100, Kind::Prasaaurolophs, true, "SecondHit", 50},
      {"DinoChild2", true, 5, 100, Kind::Prasaaurolophs, true, "SecondHit", 30},
      {"DinoChild5", false, 6, 100, Kind::Ankylosaurus, true, "SecondHit", 50},
      {"DinoChild5", true, 6, 100, Kind::Ankylosaurus, true, "SecondHit", 30},
      {"DinoChild3", false, 7, 100, Kind::Stegosaurus, true, "SecondHit", 50},
      {"DinoChild3", true, 7, 100, Kind::Stegosaurus, true, "SecondHit", 30},
      {"DinoChild1", false, 8, 500, Kind::Apatosaurus, true, "SecondHit", 50},
      {"DinoChild1", true, 8, 100, Kind::Apatosaurus, true, "SecondHit", 30},
      {"Bear", true, 9, 100, Kind::Bear, true, "SecondHit", 30},
      {"Cow", true, 10, 100, Kind::Cow, true, "SecondHit", 30},
      {"Cow", true, 1, 100, Kind::Cow, false, "SecondHit", 30},
      {"SecondHit", false, 1, 0, std::nullopt, false, "SecondHit", 50},
      {"SecondHit", true, 1, 0, std::nullopt, false, "SecondHit", std::nullopt},
      {"Untagged", false, 1, 0, std::nullopt, false, "Untagged", std::nullopt},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.withBody ? " with a body" : " without") + ", level " +
                 std::to_string(c.level));
    TearDown();
    SetUp();
    buildLevel(c.level);
    eng::GameObject& obj = prop(c.tag, c.withBody);
    frames(1);
    hitWhileWalking(obj);

    EXPECT_EQ(handler->ScoreInGame, c.points);
    for (const Kind kind : kKinds) {
      EXPECT_EQ(handler->killCount(kind), c.kind == kind ? 1 : 0) << kindName(kind);
    }
    EXPECT_EQ(task->TargetCountDone, c.advancesTarget ? 1 : 0);
    // Only a counted kill or a knocked tree writes the HUD score.
    const bool shown = c.advancesTarget || (c.kind == Kind::Tree);
    EXPECT_EQ(scoreText->text(), shown ? std::to_string(c.points) : "");
    EXPECT_EQ(obj.tag(), c.tagAfter);
    frames(1);
    if (c.push) {
      ASSERT_NE(bodyOf(obj), nullptr);
      EXPECT_NEAR(pushFactor(obj), *c.push, 0.5f);
    } else {
      EXPECT_EQ(bodyOf(obj) != nullptr, c.withBody);
      if (bodyOf(obj)) {
        EXPECT_NEAR(bodyOf(obj)->velocity().x, 0, 1e-4f);
      }
    }
    EXPECT_EQ(ignoresDinosaur(obj), std::string(c.tag) == "SecondHit" && !c.withBody);
  }
}

TEST_F(ForestContact, KillsPastTheRequiredCountScoreButAdvanceNothing) {
  buildLevel(1);
  for (int i = 0; i < 4; ++i) hitWhileWalking(prop("Stag", true));
  EXPECT_EQ(handler->Count_Stag, 4);
  EXPECT_EQ(handler->ScoreInGame, 200);
  EXPECT_EQ(task->TargetCountDone, 3);
  EXPECT_EQ(scoreText->text(), "150");  // the fourth stag is not counted, so not shown
  EXPECT_EQ(eng::prefs().getInt(MyGameprefs::LevelScore), 150);
}

TEST_F(ForestContact, TheThirdStagOfLevelOneCompletesIt) {
  buildLevel(1);
  hitWhileWalking(prop("Stag", true));
  hitWhileWalking(prop("Zebra", true));
  hitWhileWalking(prop("Stag", true));
  EXPECT_FALSE(handler->Is_LeveComplete);
  hitWhileWalking(prop("Stag", true));
  EXPECT_TRUE(handler->Is_LeveComplete);
  EXPECT_EQ(task->TargetCountDone, task->TargetCount);
}

// A tree's only completion test is the one inside the knock, which arcade mode skips.
TEST_F(ForestContact, ArcadeModeSkipsTheKnocksCompletionTest) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE("GameModeA " + std::to_string(mode));
    TearDown();
    SetUp();
    eng::prefs().setInt(MyGameprefs::GameMode, mode);
    buildLevel(3);
    handler->Count_Stag = 5;
    handler->Count_Zebra = 2;
    handler->Count_Tree = 1;
    hitWhileWalking(prop("Tree"));
    EXPECT_EQ(handler->Count_Tree, 2);
    EXPECT_EQ(handler->Is_LeveComplete, mode == 0);
  }
}

TEST_F(ForestContact, AKnockedObjectKeepsItsBodyForThreeSeconds) {
  buildLevel(3);
  eng::GameObject& tree = prop("Tree");
  hitWhileWalking(tree);
  seconds(2.9f);
  ASSERT_NE(bodyOf(tree), nullptr);
  EXPECT_GT(glm::length(bodyOf(tree)->velocity()), 1);
  seconds(0.15f);
  EXPECT_EQ(bodyOf(tree), nullptr);
  EXPECT_NE(tree.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(tree.tag(), "SecondHit");
  // Lying still without a body, it is handled by the last rule now: no score, no count.
  hitWhileWalking(tree);
  EXPECT_EQ(handler->Count_Tree, 1);
  EXPECT_EQ(handler->ScoreInGame, 5);
  EXPECT_NE(bodyOf(tree), nullptr);
}

// Through the physics: the dinosaur walks into a standing tree and knocks it down. Lying still,
// the tree takes one more knock when the dinosaur comes back, and from then on the dinosaur
// walks through it without touching it.
TEST_F(ForestContact, AFallenTreeIsKnockedOnceMoreThenWalkedThrough) {
  buildLevel(3);
  eng::GameObject& ground = eng::createObject(*world, "Ground");
  auto& slab = ground.addComponent<eng::BoxCollider>();
  slab.setCenter({0, -0.5f, 0});
  slab.setSize({400, 1, 400});
  dinoRoot->transform().setPosition({0, 1.05f, 0});
  eng::GameObject& tree = eng::createObject(*world, "Tree");
  tree.setTag("Tree");
  tree.transform().setPosition({6, 0, 0});
  auto& trunk = tree.addComponent<eng::BoxCollider>();
  trunk.setCenter({0, 4, 0});
  trunk.setSize({1, 8, 1});
  frames(1);

  const auto walkThrough = [&](const char* arrow, float duration = 1) {
    key(arrow, true);
    seconds(duration);
    key(arrow, false);
    seconds(3.5f);  // longer than the knock's body lasts
    ASSERT_EQ(bodyOf(tree), nullptr);
  };
  walkThrough("up");
  EXPECT_EQ(handler->Count_Tree, 1);
  EXPECT_EQ(tree.tag(), "SecondHit");
  EXPECT_FALSE(ignoresDinosaur(tree));
  dinoRoot->transform().setPosition(
      {tree.transform().position().x - 8, 1.05f, tree.transform().position().z});
  frames(1);
  walkThrough("up");
  EXPECT_TRUE(ignoresDinosaur(tree));

  const eng::vec3 still = tree.transform().position();
  dinoRoot->transform().setPosition({still.x + 6, 1.05f, still.z});
  frames(1);
  walkThrough("down", 2);  // backing up at 5 units a second
  EXPECT_LT(dinoRoot->transform().position().x, still.x - 3);
  EXPECT_NEAR(glm::distance(tree.transform().position(), still), 0, 1e-3f);
  EXPECT_EQ(handler->Count_Tree, 1);
  EXPECT_EQ(handler->ScoreInGame, 5);
}

}  // namespace
}  // namespace forest::test
