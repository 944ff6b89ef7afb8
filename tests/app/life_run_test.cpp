// A minute of level 1 in the real game, headless (a third of it under the sanitizers): the state
// dump's census shows civilians, vehicles and animals that have moved from where they started,
// and no traffic has driven into the dinosaur standing at its start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every kind has moved well before a minute is up; the unoptimised sanitizer build plays many
// times slower than real time, so it checks the same after twenty seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSeconds = 20;
#else
constexpr double kSeconds = 60;
#endif

TEST(LifeRun, AMinuteOfLevelOneMovesPeopleTrafficAndAnimals) {
  eng::setLogEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("stomp-life-run-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.json")
      << R"([{"at": 1, "click": "HelpcloseBtn"}, {"at": 2, "click": "MissionContinue"}])";
  app::RunOptions o;
  o.headless = true;
  o.level = 1;
  o.seconds = kSeconds;
  o.prefsPath = ":memory:";
  o.scriptPath = (dir / "script.json").string();
  o.dumpPath = (dir / "dump.json").string();
  ASSERT_EQ(app::runGame(o), 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  fs::remove_all(dir);

  const json& census = dump["statics"]["LifeCensus"]["myScript"];
  ASSERT_TRUE(census.is_object());
  EXPECT_GT(census["movedCivilians"].get<int>(), census["civilians"].get<int>() / 2);
  EXPECT_GT(census["movedVehicles"].get<int>(), census["vehicles"].get<int>() / 2);
  EXPECT_GT(census["movedAnimals"].get<int>(), 0);  // the herd in the park by the start
  // Before and after, for a few of each.
  for (const char* kind : {"civilian", "vehicle", "animal"}) {
    const json& starts = census[std::string(kind) + "Starts"];
    const json& now = census[std::string(kind) + "Positions"];
    ASSERT_EQ(starts.size(), now.size()) << kind;
    ASSERT_FALSE(starts.empty()) << kind;
  }
  EXPECT_NE(census["vehicleStarts"][0], census["vehiclePositions"][0]);
  EXPECT_NE(census["civilianStarts"][0], census["civilianPositions"][0]);

  // The streets past the start carry no traffic, so a car never runs into the dinosaur there.
  EXPECT_EQ(dump["statics"]["DinoCollider"]["myScript"]["Count_Vehicles"], 0);
}

}  // namespace
