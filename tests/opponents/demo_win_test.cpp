// The demos in scripts/demo play their levels to completion in the real city, as
// `stomp --headless --level N --script scripts/demo/win-levelN.json --dump D` does: the level is
// complete, its page is up, the coins are paid and the next level is open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace opponents::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each game is twenty seconds of the whole city: under the address sanitizer only the second,
// which also passes through the win, is played.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBothGames = false;
#else
constexpr bool kBothGames = true;
#endif

json play(double seconds, const fs::path& dir, int level = 1) {
  app::RunOptions o;
  o.headless = true;
  o.level = level;
  o.seconds = seconds;
  o.prefsPath = (dir / "progress.db").string();
  o.scriptPath =
      std::string(STOMP_SOURCE_DIR) + "/scripts/demo/win-level" + std::to_string(level) + ".json";
  o.dumpPath = (dir / "dump.json").string();
  EXPECT_EQ(app::runGame(o), 0);
  return json::parse(std::ifstream(*o.dumpPath));
}

bool shown(const json& dump, const std::string& name) {
  for (const json& object : dump["ui"]) {
    if (object["name"] == name) return object["visible"];
  }
  return false;
}

TEST(DemoWin, TheLevelOneScriptCompletesTheLevelAndOpensLevelTwo) {
  eng::setLogEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("stomp-demo-win-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  if (kBothGames) {
    const json won = play(18.5, dir);
    EXPECT_EQ(won["statics"]["DinoCollider"]["Is_LeveComplete"], true);
    EXPECT_GT(won["statics"]["DinoCollider"]["DamageScore"].get<int>(), 0);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  const json paid = play(21.5, dir);
  EXPECT_TRUE(shown(paid, "LevelCompletePage"));
  EXPECT_GT(paid["prefs"].value("coins", 0), 300);
  EXPECT_EQ(paid["prefs"].value("UnLckLevels1E", 0), 2);
  fs::remove_all(dir);
}

// The three demos one after another on one progress file, as a player would win them: each
// pays its coins and opens the next level. A recorded game goes wrong when the city or the
// opponents change under it, so each demo is checked here, not only the first.
TEST(DemoWin, TheThreeDemoScriptsWinLevelsOneToThreeInARow) {
  if (!kBothGames) GTEST_SKIP() << "a minute and a half of the whole city: release build only";
  eng::setLogEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("stomp-demo-row-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  struct Game {
    int level;
    double seconds;  // when the complete page has paid
  };
  int coins = 0;
  for (const Game game : {Game{1, 21.5}, Game{2, 26}, Game{3, 33}}) {
    SCOPED_TRACE("level " + std::to_string(game.level));
    const json paid = play(game.seconds, dir, game.level);
    EXPECT_TRUE(shown(paid, "LevelCompletePage"));
    EXPECT_GT(paid["prefs"].value("coins", 0), coins + 300);
    EXPECT_EQ(paid["prefs"].value("UnLckLevels1E", 0), game.level + 1);
    coins = paid["prefs"].value("coins", 0);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace opponents::test
