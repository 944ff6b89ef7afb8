// The pilot's index of the scene by look and by name must follow every object that comes,
// goes, or changes its name or tag between two looks, or the pilot would chase what is gone
// and miss what has just appeared.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/scene_index.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace autoplay {
namespace {

// Changes a small world between looks at one SceneIndex and checks that the next look shows the
// change. The fixture holds the world, the legend that says which objects count, and the index,
// which lives through the whole test so that lists from an earlier look could go stale. The
// helpers turn the index's answers into strings, so an expectation compares both the content and
// the order of a list.
class SceneIndexTest : public ::testing::Test {
 protected:
  SceneIndexTest() {
    // The tests reach the Soldier entry through an object's tag and the Statue entry through its
    // name.
    legend.things = {{"Soldier", Kind::Soldier, "Soldiers", false},
                     {"Statue", Kind::Statue, "", true}};
    legend.shotPrefix = "Fireball";
  }

  // Each entry reads as the object's name and the legend entry it matched, such as
  // "Guard:Soldier", so a match on the wrong entry shows too.
  std::vector<std::string> things() {
    const std::vector<IndexedThing>& found = index.things(world, legend);
    std::vector<std::string> seen;
    seen.reserve(found.size());
    for (const IndexedThing& thing : found) {
      seen.push_back(thing.object->name() + ":" + thing.look->tagOrName);
    }
    return seen;
  }
  // A template so that it takes lists of const and of non-const object pointers alike.
  template <class Object>
  std::vector<std::string> names(const std::vector<Object*>& objects) {
    std::vector<std::string> seen;
    seen.reserve(objects.size());
    for (const eng::GameObject* object : objects) seen.push_back(object->name());
    return seen;
  }
  void endFrame() { eng::frame(world, 1.0f / 60); }

  // Declared before the reference below, which is initialised from it; members are set up in the
  // order they are declared.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  ScreenLegend legend;
  SceneIndex index;
};

using Names = std::vector<std::string>;

TEST_F(SceneIndexTest, FollowsRenamesRetagsAndNewObjects) {
  eng::GameObject& guard = eng::createObject(world, "Guard");
  guard.setTag("Soldier");
  eng::GameObject& rock = eng::createObject(world, "Rock");
  EXPECT_EQ(things(), (Names{"Guard:Soldier"}));

  rock.setName("Statue");
  EXPECT_EQ(things(), (Names{"Guard:Soldier", "Statue:Statue"}));
  // The new tag is not in the legend, so the guard must leave the list although the object itself
  // still exists.
  guard.setTag("SecondHit");
  EXPECT_EQ(things(), (Names{"Statue:Statue"}));

  eng::createObject(world, "Recruit").setTag("Soldier");
  // Matches the shot prefix but no legend entry, so it belongs in shots and must stay out of
  // things.
  eng::createObject(world, "Fireball(Clone)");
  EXPECT_EQ(things(), (Names{"Statue:Statue", "Recruit:Soldier"}));
  EXPECT_EQ(names(index.shots(world, legend)), (Names{"Fireball(Clone)"}));
}

TEST_F(SceneIndexTest, ForgetsReleasedObjects) {
  eng::GameObject& shot = eng::createObject(world, "Fireball");
  eng::createObject(world, "Guard").setTag("Soldier");
  eng::GameObject& label = eng::createObject(world, "TimerTxt");
  // These looks fill the lists while the objects exist; without them the checks after the destroy
  // would not test that the index forgets.
  EXPECT_EQ(names(index.shots(world, legend)), (Names{"Fireball"}));
  EXPECT_EQ(names(index.named(world, "TimerTxt")), (Names{"TimerTxt"}));

  eng::destroy(world, shot);
  eng::destroy(world, label);
  endFrame();
  EXPECT_TRUE(index.shots(world, legend).empty());
  EXPECT_TRUE(index.named(world, "TimerTxt").empty());
  EXPECT_EQ(things(), (Names{"Guard:Soldier"}));
}

TEST_F(SceneIndexTest, NamedListsFollowRenamesInSceneOrder) {
  eng::createObject(world, "RowText");
  eng::GameObject& other = eng::createObject(world, "Other");
  eng::createObject(world, "RowText");
  EXPECT_EQ(index.named(world, "RowText").size(), 2u);
  // Asking for a name nobody has yet matters for the end of the test: the empty answer must not
  // outlast the creation of such an object.
  EXPECT_TRUE(index.named(world, "Missing").empty());

  other.setName("RowText");
  const std::vector<eng::GameObject*>& rows = index.named(world, "RowText");
  // Must stop the test on a wrong size, since rows[1] is read next.
  ASSERT_EQ(rows.size(), 3u);
  // The renamed object was created between the other two, so it comes second and not last, where
  // the order of renaming would put it.
  EXPECT_EQ(rows[1], &other);
  eng::createObject(world, "Missing");
  EXPECT_EQ(index.named(world, "Missing").size(), 1u);
}

// A second world never shows the first one's lists, even at the same address.
TEST_F(SceneIndexTest, AnotherWorldIsWalkedAfresh) {
  eng::createObject(world, "Guard").setTag("Soldier");
  EXPECT_EQ(things().size(), 1u);
  auto second = eng::makeWorld();
  eng::createObject(*second, "Statue");
  // Both worlds hold exactly one match, so the size alone could not tell a list left from the
  // first world; the entry's name, Statue and not Soldier, does.
  ASSERT_EQ(index.things(*second, legend).size(), 1u);
  EXPECT_EQ(index.things(*second, legend).front().look->tagOrName, "Statue");
}

}  // namespace
}  // namespace autoplay
