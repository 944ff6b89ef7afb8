// Every scene, as its builder makes it, leaves no reference unset that a behaviour needs, binds
// no button that is not there and uses no behaviour class the one list leaves out: each would
// otherwise fail silently.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "city_level.h"
#include "content/level_ui/page_kit.h"
#include "engine/core/behaviour_class.h"
#include "engine/core/configuration.h"

namespace {

struct SceneCase {
  const char* scene;
  int theme;     // "GameThemeB": 1 city, 2 forest
  int gameMode;  // "GameModeA": 0 missions, 1 arcade
};

std::vector<std::string> errorLines() {
  std::vector<std::string> errors;
  for (const eng::LogLine& line : eng::logLines()) {
    const bool configuration = line.text.rfind("configuration: ", 0) == 0;
    if (line.level == eng::LogLevel::Error || configuration) errors.push_back(line.text);
  }
  return errors;
}

std::set<std::string> describedClasses() {
  std::set<std::string> names;
  for (const eng::BehaviourClass* cls : eng::behaviourClasses()) names.insert(cls->name);
  return names;
}

TEST(SceneConfiguration, EverySceneSetsWhatItsBehavioursNeed) {
  content::test::quietCityRuns();
  content::registerBehaviourClasses();
  const std::set<std::string> listed = describedClasses();
  const SceneCase cases[] = {
      {"Startup", 1, 0},       {"Menu", 1, 0},          {"Loading", 1, 0},
      {"LurvoGamePlay", 1, 0}, {"LurvoGamePlay", 1, 1}, {"Forest_Final", 2, 0},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " mode " + std::to_string(c.gameMode));
    eng::clearLog();
    eng::setPrefs(nullptr);
    eng::prefs().setInt("GameThemeB", c.theme);
    eng::prefs().setInt("GameModeA", c.gameMode);
    eng::prefs().setInt("CurrentThemeLevelC", 1);
    eng::prefs().setInt("CurrentThemeLevelD", 1);
    const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    ASSERT_TRUE(eng::loadSceneNow(world, c.scene));
    EXPECT_EQ(eng::configurationProblems(world), std::vector<std::string>{});
    content::test::runFrames(world, 2);  // onCreate and onFirstFrame find what they need too
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
  }
  eng::setPrefs(nullptr);
  // A class the scenes use but the one list of behaviour classes leaves out would be missing
  // from the state dump until its first instance.
  std::set<std::string> unlisted;
  for (const std::string& name : describedClasses()) {
    if (!listed.contains(name)) unlisted.insert(name);
  }
  EXPECT_EQ(unlisted, std::set<std::string>{});
}

// The check itself: a level controller whose briefing page was never set is reported, by
// field, and stops being reported once the scene sets it.
class Briefed : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Briefing;
  std::vector<eng::Ref<eng::GameObject>> Rows;
  eng::Ref<eng::GameObject> Optional;
  static void describe(eng::ClassInfo<Briefed>& c) {
    c.name("Briefed")
        .needs("Briefing", &Briefed::Briefing)
        .needs("Rows", &Briefed::Rows)
        .field("Optional", &Briefed::Optional);
  }
};

TEST(SceneConfiguration, UnsetEmptyAndDestroyedReferencesAreReported) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& page = eng::createObject(world, "Page");
  eng::GameObject& row = eng::createObject(world, "Row");
  auto& controller = eng::createObject(world, "Controller").addComponent<Briefed>();
  EXPECT_EQ(eng::configurationProblems(world),
            (std::vector<std::string>{"Briefed on 'Controller': Briefing is not set",
                                      "Briefed on 'Controller': Rows is not set"}));
  controller.Briefing = page;
  controller.Rows = {row};
  EXPECT_EQ(eng::configurationProblems(world), std::vector<std::string>{});
  eng::destroy(world, row);
  eng::frame(world, 1.0f / 60);
  EXPECT_EQ(eng::configurationProblems(world),
            std::vector<std::string>{"Briefed on 'Controller': Rows is not set"});
}

TEST(SceneConfiguration, BindingAButtonThatIsNotThereIsLogged) {
  eng::setLogEcho(false);
  eng::clearLog();
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& page = eng::createObject(world, "PausePage");
  eng::createObject(world, "Home_btn", &page.transform());  // no Button on it
  bool bound = false;
  for (const char* name : {"Home_btn", "Retry_btn"}) {
    content::pages::withButton(page, name, [&](eng::ui::Button&) { bound = true; });
    EXPECT_TRUE(eng::logContains(std::string("'PausePage' has no button named '") + name));
  }
  EXPECT_FALSE(bound);
}

}  // namespace
