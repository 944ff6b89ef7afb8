// Runs of `stomp` with input a hostile user would give it: every row ends in one line and a
// known status, and nothing the run promises to write is silently missing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/settings/other_user.h"
#include "engine/settings/prefs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads in binary so that two results can be compared byte for byte.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the path so that a table row can create its file and use it in one expression. The
// temporary stream closes at the end of its statement, so the text is written before the path is
// handed back.
fs::path writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// Gives each test a new, empty folder and an empty log. Most runs are in process, so
// eng::logContains sees their lines directly.
class HostileRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    // mkdtemp replaces the X characters in place, so it needs a writable string and not a
    // constant. The folder it makes is open to its owner only.
    std::string pattern = (fs::temp_directory_path() / "stomp-hostile-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A run of three frames that stores its progress in the test's folder; tests lengthen it where
  // something needs time to happen.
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
    // The status is taken before the capture is read, because reading it also ends the capture.
    const int status = app::runGame(o);
    return {status, ::testing::internal::GetCapturedStderr()};
  }
  fs::path dir_;
};

// One row: set changes a single option of an otherwise good run, and says is a part of the message
// expected on stderr.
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
         // The folder "no" is never created.
         o.dumpPath = (dir / "no" / "d.json").string();
       },
       "--dump", true},
      {"dump onto a folder",
       [](app::RunOptions& o, const fs::path& dir) { o.dumpPath = dir.string(); }, "it is a folder",
       true},
      {"screenshot onto a pipe",
       [](app::RunOptions& o, const fs::path& dir) {
         const fs::path fifo = dir / "pipe";
         // Nothing reads this pipe, so a plain open for writing would wait for a reader without
         // end. The run has to notice the file type instead.
         mkfifo(fifo.c_str(), 0600);
         o.screenshotPath = fifo.string();
       },
       "it is a pipe or socket", true},
      {"dump onto a full disk",
       [](app::RunOptions& o, const fs::path&) { o.dumpPath = "/dev/full"; },
       "--dump: cannot write '/dev/full'", false},
      {"screenshot onto a full disk",
       [](app::RunOptions& o, const fs::path&) { o.screenshotPath = "/dev/full"; },
       "--screenshot: cannot write '/dev/full'", false},
      {"script with a number out of range",
       [](app::RunOptions& o, const fs::path& dir) {
         // 1e400 is valid JSON grammar but lies beyond the largest double, about 1.8e308.
         o.scriptPath = writeFile(dir / "s.json", R"([{"at":1e400,"quit":true}])").string();
       },
       "number overflow", true},
      {"scene name over two lines",
       [](app::RunOptions& o, const fs::path&) { o.scene = "Menu\nLoading"; },
       "there is no scene named 'Menu\\nLoading'", true},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A store left by an earlier row, such as the full disk ones, would make the exists check
    // below fail for the wrong reason.
    fs::remove(dir_ / "progress.db");
    app::RunOptions o = options();
    c.set(o, dir_);
    const auto [status, said] = run(o);
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // Exactly one line break in all. The scene name with a line break in it meets this only
    // because the message prints it escaped.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The /dev/full rows skip this check.
    if (c.beforeTheRun) {
      EXPECT_FALSE(fs::exists(dir_ / "progress.db"));
    }
  }
}

// Bytes that are not UTF-8 where the dump shows text: a stored key and value become U+FFFD, a
// progress path the log quotes is written out in escapes; the dump stays valid JSON.
TEST_F(HostileRun, TheDumpIsValidJsonWhateverTheTextsHold) {
  // None of these bytes can stand alone in UTF-8: FF and FE never occur in it, and 80 is a
  // continuation byte with no lead. Each is replaced by itself, so three bytes become three U+FFFD
  // characters, nine bytes in all.
  const std::string bad = "\xff\x80\xfe";
  const std::string replaced = "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd";
  // The progress function prepares the store and returns its path; check then looks at the parsed
  // dump of the run that used it.
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& dir)> progress;  // the --prefs file
    std::function<void(const json& dump)> check;
  };
  const Case cases[] = {
      {"a stored key and value",
       [&](const fs::path& dir) {
         // The store closes when this function returns. It must, because a progress file that is
         // still open elsewhere makes the run stop with status 2.
         std::unique_ptr<eng::Prefs> store = eng::Prefs::open(dir / "progress.db");
         store->setString(bad, bad);
         store->setString("note", "line one\nline two");
         return dir / "progress.db";
       },
       [&](const json& dump) {
         EXPECT_EQ(dump["prefs"][replaced], replaced);
         EXPECT_EQ(dump["prefs"]["note"], "line one\nline two");
       }},
      {"a damaged progress file whose name the log quotes",
       [&](const fs::path& dir) { return writeFile(dir / (bad + ".db"), "coins=500\n"); },
       [&](const json& dump) {
         bool quoted = false;
         for (const json& line : dump["log"]) {
           const std::string text = line["text"];
           // Both parts must be in the same log line. The doubled backslashes look for the escapes
           // as visible text, not for the raw bytes.
           quoted |= text.find("cannot use progress file") != std::string::npos &&
                     text.find("\\xFF\\x80\\xFE.db") != std::string::npos;
         }
         EXPECT_TRUE(quoted);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::RunOptions o = options();
    o.prefsPath = c.progress(dir_).string();
    o.dumpPath = (dir_ / "dump.json").string();
    eng::clearLog();
    ASSERT_EQ(run(o).first, 0);
    std::ifstream file(*o.dumpPath, std::ios::binary);
    const json dump = json::parse(file);  // throws on invalid UTF-8
    c.check(dump);
  }
}

TEST_F(HostileRun, TheDumpHoldsEveryStaticAndTheAdHandles) {
  app::RunOptions o = options();
  // 120 frames are 2 s, a second more than the ads need.
  o.frames = 120;  // the simulated ads have loaded by 1 s
  o.dumpPath = (dir_ / "dump.json").string();
  ASSERT_EQ(run(o).first, 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  const json& keys = dump["statics"]["MyGameprefs"];
  // Checks the pairs one by one, from UnLckDino1 with "dino1" up to UnLckDino10 with "dino10".
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(keys["UnLckDino" + std::to_string(i)], "dino" + std::to_string(i));
  }
  const json& joystick = dump["statics"]["Joystick"];
  EXPECT_EQ(joystick["Isdraging"], false);
  EXPECT_EQ(joystick["PointerMove"], false);
  EXPECT_EQ(joystick["fingerIdJoystick"], -1);
  const json& ads = dump["statics"]["AdManager"]["_Instance"];
  // The banner is the one ad handle expected not to be loaded; the three below must be ready to
  // show.
  EXPECT_EQ(ads["_bannerView"]["loaded"], false);
  for (const char* handle : {"_interstitialAd", "_rewardedAd", "_appOpenAd"}) {
    EXPECT_EQ(ads[handle]["canShow"], true) << handle;
    EXPECT_NE(ads[handle]["response"].get<std::string>().find("filled"), std::string::npos);
  }
}

// A row to plant in the store. Both texts go into the SQL as they stand, so row carries its own
// quotes and must give all three columns after the key.
struct StoredCase {
  const char* key;
  const char* row;  // kind, ival, sval
};

// Plants rows with plain SQL, past the setters of eng::Prefs, so a test can store a kind or number
// the game would not write. Returns the path it was given.
fs::path progressWith(const fs::path& file, const std::vector<StoredCase>& rows) {
  // Opening the store creates the file and its table; the reset closes it at once, so that SQLite
  // can write to it directly below.
  eng::Prefs::open(file).reset();
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  for (const StoredCase& row : rows) {
    // For coins this builds INSERT OR REPLACE INTO prefs VALUES('coins', 'int', 4200, NULL).
    const std::string insert =
        std::string("INSERT OR REPLACE INTO prefs VALUES('") + row.key + "', " + row.row + ")";
    sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  return file;
}

// Values the game never stores: each problem is reported once, and the level plays on.
TEST_F(HostileRun, StoredValuesTheGameNeverWritesAreReportedOnce) {
  const StoredCase cases[] = {
      {"CurrentThemeLevelC", "'int', 0, NULL"},     {"CurrentThemeLevelC", "'int', 999, NULL"},
      {"CurrentThemeLevelC", "'int', -5, NULL"},    {"SelectedDinoG", "'int', 99, NULL"},
      {"SelectedDinoG", "'int', -7, NULL"},         {"CurrentThemeLevelC", "'string', NULL, '3'"},
      {"SelectedDinoG", "'int', 2147483647, NULL"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.row);
    // Each value is tried alone in a new store, so an error can only come from this row.
    fs::remove(dir_ / "progress.db");
    progressWith(dir_ / "progress.db", {c});
    app::RunOptions o = options();
    o.scene = "LurvoGamePlay";
    o.frames = 30;  // a failure of every frame shows by then
    eng::clearLog();
    ASSERT_EQ(run(o).first, 0);
    // Counts errors by their text. A message repeated on every frame would reach a count near 30
    // here.
    std::map<std::string, int> errors;
    for (const eng::LogLine& line : eng::logLines()) {
      if (line.level == eng::LogLevel::Error) ++errors[line.text];
    }
    for (const auto& [text, count] : errors) EXPECT_EQ(count, 1) << text;
    // Catches what the count above cannot: a message whose text changes from frame to frame would
    // give a new entry each time, each with a count of 1.
    EXPECT_LE(errors.size(), 3u);
  }
}

TEST_F(HostileRun, TheSessionCountStopsAtItsLimitAndTheAppOpenAdStillShows) {
  // 2147483647 is the largest 32-bit int, so adding one more session would overflow. The count
  // must stay where it is and still be taken as a later launch, which is what brings up the ad.
  progressWith(dir_ / "progress.db", {{"sessioncount", "'int', 2147483647, NULL"}});
  app::RunOptions o = options();
  o.frames = 300;
  o.dumpPath = (dir_ / "dump.json").string();
  ASSERT_EQ(run(o).first, 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  EXPECT_EQ(dump["prefs"]["sessioncount"], 2147483647);
  EXPECT_TRUE(eng::logContains("Showing Appopen ad."));
}

// The first launch after a kill inside the first checkpoint shows the player's progress.
TEST_F(HostileRun, TheLaunchAfterAKillAtTheFirstCheckpointShowsTheProgress) {
  const fs::path fixture =
      fs::path(STOMP_SOURCE_DIR) / "tests/engine/settings/data/killed-at-first-checkpoint.db";
  fs::copy_file(fixture, dir_ / "progress.db");
  // SQLite looks for the log under the database's own name plus "-wal", so the copy has to be
  // renamed along with it. Without this file, commits that had not yet reached the database would
  // be lost.
  fs::copy_file(fixture.string() + "-wal", dir_ / "progress.db-wal");
  app::RunOptions o = options();
  o.dumpPath = (dir_ / "dump.json").string();
  const auto [status, said] = run(o);
  ASSERT_EQ(status, 0) << said;
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  // A run that lost the stored progress would count itself as the first and show 1.
  EXPECT_EQ(dump["prefs"]["sessioncount"], 2);
  EXPECT_EQ(dump["prefs"]["LevelScoreF"], 182);
  EXPECT_FALSE(eng::logContains("settings:"));
}

TEST_F(HostileRun, ASecondGameOnTheSameFileSaysSoAndStops) {
  // Stays open until the end of the test, so the run below meets a file that is in use.
  std::unique_ptr<eng::Prefs> first = eng::Prefs::open(dir_ / "progress.db");
  first->setInt("coins", 800);
  const auto [status, said] = run(options());
  EXPECT_EQ(status, 2);
  EXPECT_NE(said.find("is in use by another running Stomp City"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // The refused run must leave the first game's store working and its value unchanged.
  EXPECT_EQ(first->getInt("coins"), 800);
}

// A good file that cannot be written: the run starts from the player's progress and says on
// screen, once, that it will not be saved.
TEST_F(HostileRun, AReadOnlyFileIsPlayedFromAndTheNoticeShowsOnce) {
  progressWith(dir_ / "progress.db", {{"coins", "'int', 4200, NULL"},
                                      {"UnLckLevels1E", "'int', 6, NULL"},
                                      {"UnLckdLevelsH", "'int', 1, NULL"}});
  // Taken before the run and compared at the end, to show that not one byte of the file changed.
  const std::string before = readAll(dir_ / "progress.db");
  fs::permissions(dir_ / "progress.db",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // mkdtemp made the folder private to its owner. Opening it lets the other user in, and leaves
  // the mode of the file itself as what prevents saving.
  fs::permissions(dir_, fs::perms::all);
  app::RunOptions o = options();
  o.frames = 360;  // start-up, then the menu
  o.dumpPath = (dir_ / "out" / "dump.json").string();
  fs::create_directory(dir_ / "out");
  // The dump is written by the other user too, so its folder must accept new files from anyone.
  fs::permissions(dir_ / "out", fs::perms::all);
  // The other user may not reach the build folder (a private checkout): run a copy of the
  // program from the test's own folder.
  const fs::path program = dir_ / "stomp";
  fs::copy_file(STOMP_EXECUTABLE, program);
  fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  // The game runs as another user because file modes do not stop root, under which the tests may
  // run. The text this function returns is the exit status, and it comes back through report.
  const auto report = eng::test::runAsOtherUser([&] {
    const std::string frames = std::to_string(*o.frames);
    const pid_t game = fork();
    if (game == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      // Keeps the game's output out of the test's own.
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execl(program.c_str(), "stomp", "--headless", "--frames", frames.c_str(), "--prefs",
            o.prefsPath->c_str(), "--dump", o.dumpPath->c_str(), nullptr);
      // Reached only when execl fails, since on success it does not return. _exit leaves without
      // flushing the buffers copied from the test process, and 127 cannot be mistaken for the
      // expected 0.
      _exit(127);
    }
    int status = 0;
    waitpid(game, &status, 0);
    // A game ended by a signal has no exit status and is reported as -1.
    return std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  });
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, "0");
  // The game ran in a process of its own, so its log can be read only from the dump; the log in
  // this process holds none of its lines.
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  EXPECT_EQ(dump["prefs"]["coins"], 4200);
  EXPECT_EQ(dump["prefs"]["UnLckLevels1E"], 6);
  EXPECT_EQ(dump["prefs"]["sessioncount"], 1);  // counted for this run only
  int strips = 0;
  for (const json& item : dump["ui"]) {
    if (item["name"] == "ProgressNoticeText") {
      ++strips;
      EXPECT_EQ(item["text"],
                "Progress will not be saved: the progress file cannot be written (the file is "
                "read-only)");
    }
  }
  EXPECT_EQ(strips, 1);  // one strip, carried over the load of the menu
  int lines = 0;
  for (const json& line : dump["log"]) {
    // The comparison adds 1 for a line that holds the text and 0 for any other.
    lines +=
        line["text"].get<std::string>().find("cannot write progress file") != std::string::npos;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(readAll(dir_ / "progress.db"), before);
}

}  // namespace
