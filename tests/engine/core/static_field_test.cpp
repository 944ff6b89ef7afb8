// Static fields keep their declared default, read and write like their value, and all go back
// to their defaults in one reset; the class table tells which ones changed.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace {

// Holds one static field of several value types, so that the class table and the reset are tried
// on each. The fields belong to the class, not to a world, and keep their values until
// resetStatics runs.
class Publisher : public eng::Behaviour {
 public:
  static inline eng::Static<eng::Ref<Publisher>> myScript;
  static inline eng::Static<int> Count_Kills{3};
  static inline eng::Static<bool> Is_Done{false};
  static inline eng::Static<std::string> levelName{"Menu"};
  static inline eng::Static<std::array<std::string, 2>> Lines;
  static inline const std::string Key = "coins";

  static void describe(eng::ClassInfo<Publisher>& c) {
    c.name("Publisher")
        .staticField("Count_Kills", &Count_Kills)
        .staticField("Is_Done", &Is_Done)
        .staticField("levelName", &levelName)
        .staticField("Lines", &Lines)
        .staticField("Key", &Key)
        .instance("myScript", &myScript);
  }

  // Runs during addComponent, so myScript already points to the new behaviour when that call
  // returns.
  void onCreate() override { myScript = this; }
};

std::vector<std::string> changedStatics() {
  std::vector<std::string> changed;
  for (const eng::StaticEntry& field : eng::behaviourClassOf<Publisher>().statics) {
    // An entry may carry no changed function, so that is tested before calling it.
    if (field.changed && field.changed()) changed.push_back(field.name);
  }
  return changed;
}

TEST(StaticField, ReadsAndWritesLikeItsValueAndResetsToItsDeclaredDefault) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  Publisher& publisher = eng::createObject(world, "P").addComponent<Publisher>();
  EXPECT_EQ(Publisher::myScript.get(), &publisher);
  // myScript has been set by now but is not listed: it is registered through instance, not
  // staticField.
  EXPECT_TRUE(changedStatics().empty());

  Publisher::Count_Kills += 2;
  ++Publisher::Count_Kills;
  // From 3, adding 2 and then 1 gives 6; the postfix form returns that 6 and leaves 7.
  EXPECT_EQ(Publisher::Count_Kills++, 6);
  EXPECT_EQ(Publisher::Count_Kills, 7);
  Publisher::Is_Done = Publisher::Count_Kills > 5;
  EXPECT_TRUE(Publisher::Is_Done);
  Publisher::levelName = "LurvoGamePlay";
  Publisher::levelName += "!";
  Publisher::Lines[1] = "Destroy 2 Statues";
  EXPECT_EQ(Publisher::levelName, "LurvoGamePlay!");
  // The names come in the order describe registered them.
  EXPECT_EQ(changedStatics(),
            (std::vector<std::string>{"Count_Kills", "Is_Done", "levelName", "Lines"}));

  // One call restores every changed field and clears the reference to the publisher, although the
  // world that owns it is still alive.
  eng::resetStatics();
  EXPECT_EQ(Publisher::Count_Kills, 3);
  EXPECT_FALSE(Publisher::Is_Done);
  EXPECT_EQ(Publisher::levelName, "Menu");
  EXPECT_EQ(Publisher::Lines[1], "");
  EXPECT_FALSE(Publisher::myScript);
  EXPECT_TRUE(changedStatics().empty());
  EXPECT_EQ(Publisher::Key, "coins");
}

}  // namespace
