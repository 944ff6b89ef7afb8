// Runs of `stomp` with input a hostile user would give it: every row ends in one line and a
// known status, and nothing the run promises to write is silently missing.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/settings/prefs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

class HostileRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    std::string pattern = (fs::temp_directory_path() / "stomp-hostile-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  app::RunOptions options() const {
    app::RunOptions o;
    o.headless = true;
    o.frames = 3;
    o.prefsPath = (dir_ / "progress.db").string();
    return o;
  }
  // Status and what went to stderr.
  static std::pair<int, std::string> run(const app::RunOptions& o) {
    ::testing::internal::CaptureStderr();
    const int status = app::runGame(o);
    return {status, ::testing::internal::GetCapturedStderr()};
  }
  fs::path dir_;
};

struct RefusedCase {
  const char* name;
  std::function<void(app::RunOptions&, const fs::path& dir)> set;
  const char* says;
  bool beforeTheRun;  // refused before anything is stored
};

TEST_F(HostileRun, BadOutputsAndInputsEndInOneLineAndStatusTwo) {
  const RefusedCase cases[] = {
      {"dump into a missing folder",
       [](app::RunOptions& o, const fs::path& dir) {
         o.dumpPath = (dir / "no" / "d.json").string();
       },
       "--dump", true},
      {"dump onto a folder",
       [](app::RunOptions& o, const fs::path& dir) { o.dumpPath = dir.string(); }, "it is a folder",
       true},
      {"screenshot onto a pipe",
       [](app::RunOptions& o, const fs::path& dir) {
         const fs::path fifo = dir / "pipe";
         mkfifo(fifo.c_str(), 0600);
         o.screenshotPath = fifo.string();
       },
       "it is a pipe or socket", true},
      {"dump onto a full disk",
       [](app::RunOptions& o, const fs::path&) { o.dumpPath = "/dev/full"; },
       "--dump: cannot write '/dev/full'", false},
      {"script with a number out of range",
       [](app::RunOptions& o, const fs::path& dir) {
         o.scriptPath = writeFile(dir / "s.json", R"([{"at":1e400,"quit":true}])").string();
       },
       "number overflow", true},
      {"scene name over two lines",
       [](app::RunOptions& o, const fs::path&) { o.scene = "Menu\nLoading"; },
       "there is no scene named 'Menu\\nLoading'", false},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ / "progress.db");
    app::RunOptions o = options();
    c.set(o, dir_);
    const auto [status, said] = run(o);
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    if (c.beforeTheRun) {
      EXPECT_FALSE(fs::exists(dir_ / "progress.db"));
    }
  }
}

TEST_F(HostileRun, TheDumpIsValidJsonWhateverTheTextsHold) {
  const std::string bad = "\xff\x80\xfe";
  {
    std::unique_ptr<eng::Prefs> store = eng::Prefs::open(dir_ / "progress.db");
    store->setString(bad, bad);
    store->setString("note", "line one\nline two");
  }
  app::RunOptions o = options();
  o.dumpPath = (dir_ / "dump.json").string();
  eng::logWarning("a path with " + bad + " in it");
  ASSERT_EQ(run(o).first, 0);
  std::ifstream file(*o.dumpPath, std::ios::binary);
  const json dump = json::parse(file);  // throws on invalid UTF-8
  const std::string replaced = "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd";
  EXPECT_EQ(dump["prefs"][replaced], replaced);
  EXPECT_EQ(dump["prefs"]["note"], "line one\nline two");
}

TEST_F(HostileRun, TheDumpHoldsEveryStaticAndTheAdHandles) {
  app::RunOptions o = options();
  o.frames = 120;  // the simulated ads have loaded by 1 s
  o.dumpPath = (dir_ / "dump.json").string();
  ASSERT_EQ(run(o).first, 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  const json& keys = dump["statics"]["MyGameprefs"];
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(keys["UnLckDino" + std::to_string(i)], "dino" + std::to_string(i));
  }
  const json& ads = dump["statics"]["AdManager"]["_Instance"];
  EXPECT_EQ(ads["_bannerView"]["loaded"], false);
  for (const char* handle : {"_interstitialAd", "_rewardedAd", "_appOpenAd"}) {
    EXPECT_EQ(ads[handle]["canShow"], true) << handle;
    EXPECT_NE(ads[handle]["response"].get<std::string>().find("filled"), std::string::npos);
  }
}

}  // namespace
