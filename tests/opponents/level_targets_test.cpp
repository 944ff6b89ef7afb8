// Every city level, loaded as `stomp --headless --level N --dump D` loads it, holds at least
// the targets its mission asks for: the dump's tag counts against the level table.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "level/level_table.h"

namespace opponents::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tag each mission kind stands under in the scene.
const char* tagOf(level::TargetKind kind) {
  switch (kind) {
    case level::TargetKind::Statue:
      return "wallstatue";
    case level::TargetKind::Soldier:
      return "Soldier";
    case level::TargetKind::Tanker:
      return "militarytanker";
    case level::TargetKind::Boat:
      return "MailBox";  // the gunship; the harbour's boats count too
  }
  return "";
}

TEST(LevelTargets, EveryLevelFieldsWhatItsMissionAsksFor) {
  eng::setLogEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("stomp-targets-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int n = 1; n <= level::kLevelCount; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    app::RunOptions o;
    o.headless = true;
    o.level = n;
    o.frames = 2;
    o.prefsPath = ":memory:";
    o.dumpPath = (dir / "dump.json").string();
    ASSERT_EQ(app::runGame(o), 0);
    const json dump = json::parse(std::ifstream(*o.dumpPath));
    const json& tags = dump["tags"];
    for (const level::TargetRow& row : level::levelTargets(n)->rows) {
      const char* tag = tagOf(row.kind);
      EXPECT_GE(tags.value(tag, 0), row.required) << tag;
    }
    for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace opponents::test
