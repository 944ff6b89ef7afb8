// The pilot's index of the scene by look and by name must follow every object that comes,
// goes, or changes its name or tag between two looks, or the pilot would chase what is gone
// and miss what has just appeared.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/scene_index.h"
#include "engine/core/world.h"

namespace autoplay {
namespace {

class SceneIndexTest : public ::testing::Test {
 protected:
  SceneIndexTest() {
    legend.things = {{"Soldier", Kind::Soldier, "Soldiers", false},
                     {"Statue", Kind::Statue, "", true}};
    legend.shotPrefix = "Fireball";
  }

  std::vector<std::string> things() {
    const std::vector<IndexedThing>& found = index.things(world, legend);
    std::vector<std::string> seen;
    seen.reserve(found.size());
    for (const IndexedThing& thing : found) {
      seen.push_back(thing.object->name() + ":" + thing.look->tagOrName);
    }
    return seen;
  }
  std::vector<std::string> names(const std::vector<const eng::GameObject*>& objects) {
    std::vector<std::string> seen;
    seen.reserve(objects.size());
    for (const eng::GameObject* object : objects) seen.push_back(object->name());
    return seen;
  }
  void endFrame() { world.frame(1.0f / 60); }

  eng::World world;
  ScreenLegend legend;
  SceneIndex index;
};

using Names = std::vector<std::string>;

TEST_F(SceneIndexTest, FollowsRenamesRetagsAndNewObjects) {
  eng::GameObject& guard = world.createObject("Guard");
  guard.setTag("Soldier");
  eng::GameObject& rock = world.createObject("Rock");
  EXPECT_EQ(things(), (Names{"Guard:Soldier"}));

  rock.setName("Statue");
  EXPECT_EQ(things(), (Names{"Guard:Soldier", "Statue:Statue"}));
  guard.setTag("SecondHit");
  EXPECT_EQ(things(), (Names{"Statue:Statue"}));

  world.createObject("Recruit").setTag("Soldier");
  world.createObject("Fireball(Clone)");
  EXPECT_EQ(things(), (Names{"Statue:Statue", "Recruit:Soldier"}));
  EXPECT_EQ(names(index.shots(world, legend)), (Names{"Fireball(Clone)"}));
}

TEST_F(SceneIndexTest, ForgetsReleasedObjects) {
  eng::GameObject& shot = world.createObject("Fireball");
  world.createObject("Guard").setTag("Soldier");
  eng::GameObject& label = world.createObject("TimerTxt");
  EXPECT_EQ(names(index.shots(world, legend)), (Names{"Fireball"}));
  EXPECT_EQ(names(index.named(world, "TimerTxt")), (Names{"TimerTxt"}));

  world.destroy(shot);
  world.destroy(label);
  endFrame();
  EXPECT_TRUE(index.shots(world, legend).empty());
  EXPECT_TRUE(index.named(world, "TimerTxt").empty());
  EXPECT_EQ(things(), (Names{"Guard:Soldier"}));
}

TEST_F(SceneIndexTest, NamedListsFollowRenamesInSceneOrder) {
  world.createObject("RowText");
  eng::GameObject& other = world.createObject("Other");
  world.createObject("RowText");
  EXPECT_EQ(index.named(world, "RowText").size(), 2u);
  EXPECT_TRUE(index.named(world, "Missing").empty());

  other.setName("RowText");
  const std::vector<const eng::GameObject*>& rows = index.named(world, "RowText");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], &other);
  world.createObject("Missing");
  EXPECT_EQ(index.named(world, "Missing").size(), 1u);
}

// A second world never shows the first one's lists, even at the same address.
TEST_F(SceneIndexTest, AnotherWorldIsWalkedAfresh) {
  world.createObject("Guard").setTag("Soldier");
  EXPECT_EQ(things().size(), 1u);
  auto second = std::make_unique<eng::World>();
  second->createObject("Statue");
  ASSERT_EQ(index.things(*second, legend).size(), 1u);
  EXPECT_EQ(index.things(*second, legend).front().look->tagOrName, "Statue");
}

}  // namespace
}  // namespace autoplay
