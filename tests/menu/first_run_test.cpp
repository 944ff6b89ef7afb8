// The values a fresh install starts from, and what a returning player keeps.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/settings/prefs.h"
#include "menu/first_run.h"

namespace {

using Store = eng::Prefs;

// Runs the two steps that fill in default prefs against stores prepared in different ways, then
// compares selected keys with the expected values. Each table row seeds an empty store, lists the
// integers and strings to find afterwards, and can also demand that a key is still absent. Keys a
// row leaves out are not checked.
struct FirstRunCase {
  const char* name;
  std::function<void(Store&)> before;
  std::map<std::string, int> ints;             // expected integers after both steps
  std::map<std::string, std::string> strings;  // expected strings ("<absent>": no key)
};

// Marks a key that must not exist, which differs from one holding an empty string.
const char* const kAbsent = "<absent>";

TEST(FirstRun, DefaultsFillOnlyWhatIsMissing) {
  eng::setLogEcho(false);
  const FirstRunCase cases[] = {
      {"a fresh install",
       [](Store&) {},
       {{"UnLckdLevelsH", 1},
        {"coins", 0},
        {"GameModeA", 0},
        {"GameThemeB", 1},
        {"UnLckLevels1E", 1},
        {"UnLckLevels2F", 1}},
       {{"dino0", kAbsent},
        {"dino1", "false"},
        {"dino4", "false"},
        {"dino5", "false"},
        {"dino9", "false"},
        {"dino10", "false"}}},
      {"a returning player keeps the wallet and the levels",
       [](Store& s) {
         // The marker key is what protects the wallet; the level count and the owned dinosaur are
         // kept because their own keys exist.
         s.setInt("UnLckdLevelsH", 1);
         s.setInt("coins", 777);
         s.setInt("UnLckLevels1E", 6);
         s.setString("dino2", "true");
       },
       {{"coins", 777}, {"UnLckLevels1E", 6}, {"UnLckLevels2F", 1}},
       {{"dino2", "true"}, {"dino3", "false"}}},
      {"the first-run marker alone keeps whatever the wallet holds",
       [](Store& s) { s.setInt("UnLckdLevelsH", 1); },
       {{"UnLckdLevelsH", 1}},
       {{"coins", kAbsent}}},
      {"dino5 decides for dino5 to dino10",
       [](Store& s) {
         s.setInt("UnLckdLevelsH", 1);
         // Even "false" counts as present: the whole group is skipped and dino6 to dino10 stay
         // unwritten, while dino1 to dino4 are filled one by one.
         s.setString("dino5", "false");
       },
       {},
       {{"dino5", "false"},
        {"dino6", kAbsent},
        {"dino7", kAbsent},
        {"dino10", kAbsent},
        {"dino4", "false"}}},
      {"one of dino1 to dino4 present, another absent",
       [](Store& s) { s.setString("dino3", "true"); },
       {},
       {{"dino3", "true"}, {"dino1", "false"}, {"dino4", "false"}}},
      {"a stored mode and theme are kept",
       [](Store& s) {
         s.setInt("GameModeA", 1);
         s.setInt("GameThemeB", 2);
       },
       {{"GameModeA", 1}, {"GameThemeB", 2}},
       {}},
  };
  for (const FirstRunCase& c : cases) {
    // A new store for each row, so no key leaks from one case into the next.
    std::unique_ptr<Store> store = Store::inMemory();
    c.before(*store);
    // Creation defaults come first and the first-frame ones second; the expectations describe the
    // store after both.
    menu::storeCreationDefaults(*store);
    menu::storeFirstFrameDefaults(*store);
    for (const auto& [key, value] : c.ints) {
      // Checked separately so that an expected 0, as for coins, has to be really stored and cannot
      // come from reading a missing key.
      EXPECT_TRUE(store->hasKey(key)) << c.name << ": " << key;
      EXPECT_EQ(store->getInt(key), value) << c.name << ": " << key;
    }
    for (const auto& [key, value] : c.strings) {
      if (value == kAbsent) {
        EXPECT_FALSE(store->hasKey(key)) << c.name << ": " << key;
      } else {
        EXPECT_EQ(store->getString(key), value) << c.name << ": " << key;
      }
    }
  }
}

}  // namespace
