// The level-1 demo in scripts/demo plays the level to completion in the real city, as
// `stomp --headless --level 1 --script scripts/demo/win-level1.json --dump D` does: the level is
// complete, its page is up, the coins are paid and level 2 is open.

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

json play(double seconds, const fs::path& dir) {
  app::RunOptions o;
  o.headless = true;
  o.level = 1;
  o.seconds = seconds;
  o.prefsPath = (dir / "progress.db").string();
  o.scriptPath = std::string(STOMP_SOURCE_DIR) + "/scripts/demo/win-level1.json";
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

}  // namespace
}  // namespace opponents::test
