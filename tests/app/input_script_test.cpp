/*
 * Checks how a JSON array of timed events becomes the list of inputs a run plays back.
 * app::parseScript takes the text itself, and app::loadScript first reads it from a path that may
 * be a file, a folder, a pipe or a device. Both give a result with an error, set when nothing can
 * be used, and otherwise the good events in time order plus warnings about the skipped ones. The
 * tests on text need no set-up; those on paths work in a temporary folder of their own.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/input_script.h"

namespace {

using Kind = app::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryKindOfEventInTimeOrder) {
  const auto script = app::parseScript(R"([
    {"at": 2, "click": "HelpcloseBtn"},
    {"at": 0.5, "stick": {"Vertical": 0.8, "Horizontal": -0.2}},
    {"at": 0.5, "axis": {"Vertical": 1}},
    {"at": 1, "key_down": "up"}, {"at": 1.5, "key_up": "a"},
    {"at": 3, "pointer_down": [10, 20]}, {"at": 3, "pointer_move": [11, 21]},
    {"at": 3, "pointer_up": [12, 22]},
    {"at": 4, "button_down": "Jump"}, {"at": 4.5, "button_up": "Jump"},
    {"at": 5, "touch": {"id": 3, "phase": "began", "pos": [100, 200]}},
    {"at": 9, "quit": true}
  ])");
  ASSERT_FALSE(script.error);
  EXPECT_TRUE(script.warnings.empty());
  ASSERT_EQ(script.events.size(), 12u);
  // The click at 2 s is written first and must move to index 4. The two events at 0.5 s and the
  // three at 3 s keep the order they were written in, so sorting has to be stable.
  const Kind order[] = {Kind::Stick,      Kind::Axis,        Kind::KeyDown,     Kind::KeyUp,
                        Kind::Click,      Kind::PointerDown, Kind::PointerMove, Kind::PointerUp,
                        Kind::ButtonDown, Kind::ButtonUp,    Kind::Touch,       Kind::Quit};
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    EXPECT_EQ(script.events[i].kind, order[i]) << i;
  }
  // One stick event carries both of its axes.
  EXPECT_EQ(script.events[0].axes.size(), 2u);
  EXPECT_EQ(script.events[4].name, "HelpcloseBtn");
  EXPECT_EQ(script.events[7].position, eng::vec2(12, 22));
  EXPECT_EQ(script.events[10].touchId, 3);
  EXPECT_EQ(script.events[10].phase, "began");
}

TEST(InputScript, MalformedEventsAreSkippedWithAWarningEach) {
  const auto script = app::parseScript(R"([
    {"at": 1, "click": "Ok"},
    5,
    {"click": "NoTime"},
    {"at": -1, "click": "Negative"},
    {"at": 1, "wiggle": true},
    {"at": 1, "click": "A", "quit": true},
    {"at": 1, "stick": {"Vertical": "fast"}},
    {"at": 1, "pointer_down": [1]},
    {"at": 1, "touch": {"id": 1, "pos": [0, 0]}},
    {"at": 1, "key_down": ""}
  ])");
  ASSERT_FALSE(script.error);
  EXPECT_EQ(script.events.size(), 1u);
  ASSERT_EQ(script.warnings.size(), 9u);
  // Warnings count entries from 0 as they stand in the array: the bare 5 is entry 1, after the
  // good click.
  EXPECT_NE(script.warnings[0].find("script event 1"), std::string::npos);
  // The fifth warning belongs to entry 5, which has both a click and a quit.
  EXPECT_NE(script.warnings[4].find("more than one action"), std::string::npos);
}

TEST(InputScript, UnusableFilesAreErrors) {
  EXPECT_TRUE(app::parseScript("{\"at\": 1}").error);
  EXPECT_TRUE(app::parseScript("[{\"at\": 1,").error);
  EXPECT_TRUE(app::loadScript("/nonexistent/script.json").error);
  // An empty array is a valid script with nothing to do.
  EXPECT_FALSE(app::parseScript("[]").error);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Gives each test a new folder for the files it loads and removes it afterwards.
class ScriptFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stomp-script-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The stream is closed before the path is returned, so the loader sees the full text.
  fs::path write(const std::string& name, const std::string& text) {
    fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  fs::path dir_;
};

// Files the loader must refuse in one line, without reading more than it needs.
TEST_F(ScriptFiles, UnusableFilesAreRefusedInOneLine) {
  const fs::path fifo = dir_ / "silent-pipe";
  // No one opens this pipe for writing, so a loader without a time limit would wait on it for
  // ever.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* says;
  };
  // Some rows need a limit of their own. The 100,000 nested brackets are well formed but could
  // exhaust the stack of a recursive parser, and /dev/zero never ends, so the size has to be
  // checked while reading and not only beforehand.
  const Case cases[] = {
      {write("overflow.json", R"([{"at":1e400,"quit":true}])").string(), "number overflow"},
      {write("deep.json", std::string(100000, '[') + std::string(100000, ']')).string(),
       "nests deeper than"},
      {write("cut.json", R"([{"at": 1, "click": "Ok")").string(), "is not valid JSON"},
      {write("bad-utf8.json", "[{\"at\":1,\"click\":\"\xff\xfe\"}]").string(), "is not valid JSON"},
      {write("object.json", R"({"at": 1})").string(), "must be a JSON array"},
      {write("empty.json", "").string(), "is not valid JSON"},
      {dir_.string(), "is a folder"},
      {"/dev/zero", "is larger than 16 MB"},
      {fifo.string(), "gave no data for 50 ms"},
      {(dir_ / "missing.json").string(), "cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    // The wait is cut to 50 ms to keep the silent pipe quick; the same number appears in the
    // message expected for it.
    const auto script = app::loadScript(c.path, std::chrono::milliseconds(50));
    ASSERT_TRUE(script.error) << c.path;
    EXPECT_NE(script.error->find(c.says), std::string::npos) << *script.error;
    EXPECT_EQ(script.error->find('\n'), std::string::npos) << *script.error;
  }
}

TEST_F(ScriptFiles, AFileOverTheLimitIsRefusedBeforeItIsRead) {
  const fs::path big = dir_ / "big.json";
  { std::ofstream(big) << "[]"; }
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(big, app::kMaxScriptBytes + 1);  // sparse: costs no disk
  const auto script = app::loadScript(big.string());
  ASSERT_TRUE(script.error);
  EXPECT_EQ(*script.error, "is larger than 16 MB");
}

TEST_F(ScriptFiles, APipeWithAWriterIsRead) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string text = R"([{"at": 0.5, "quit": true}])";
  // The text is far smaller than a pipe's buffer, so this write finishes although nothing is
  // reading yet.
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // Closing the only write end is what lets the loader reach the end of the data.
  close(fds[1]);
  const auto script = app::loadScript("/dev/fd/" + std::to_string(fds[0]));
  close(fds[0]);
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].kind, Kind::Quit);
}

// Numbers that would be undefined as floats or ints are clamped or the event is skipped.
TEST(InputScript, NumbersOutOfRangeAreClampedOrSkipped) {
  const auto script = app::parseScript(R"([
    {"at": 1e308, "quit": true},
    {"at": 0, "stick": {"Vertical": 1e300, "Horizontal": -1e300}},
    {"at": 0, "pointer_down": [1e300, -1e300]},
    {"at": 0, "touch": {"id": 1e10, "phase": "began", "pos": [0, 0]}},
    {"at": 0, "touch": {"id": 18446744073709551615, "phase": "began", "pos": [0, 0]}},
    {"at": 0, "touch": {"id": -2147483648, "phase": "began", "pos": [0, 0]}}
  ])");
  ASSERT_FALSE(script.error);
  // Six go in and four stay. The ids 1e10 and 18446744073709551615 do not fit in 32 bits and are
  // skipped, while -2147483648 is the lowest that does. The quit is written first but sorts last.
  ASSERT_EQ(script.events.size(), 4u);
  for (const auto& [axis, value] : script.events[0].axes) {
    EXPECT_EQ(value, axis == "Vertical" ? 1.0f : -1.0f) << axis;
  }
  EXPECT_TRUE(std::isfinite(script.events[1].position.x));
  // 1e300 is too large for a float, whose limit is about 3.4e38. The clamped position must be
  // finite yet still far outside any window.
  EXPECT_GT(script.events[1].position.x, 1e5f);
  EXPECT_EQ(script.events[2].touchId, -2147483648);
  EXPECT_EQ(script.events[3].kind, Kind::Quit);  // far in the future, never reached
  ASSERT_EQ(script.warnings.size(), 2u);
  EXPECT_NE(script.warnings[0].find("fits in 32 bits"), std::string::npos);
}

TEST(InputScript, ThousandsOfBadEventsGiveABoundedListOfWarnings) {
  std::string text = "[";
  for (int i = 0; i < 5000; ++i) text += "7,";
  text += R"({"at": 0, "quit": true}])";
  const auto script = app::parseScript(text);
  ASSERT_FALSE(script.error);
  EXPECT_EQ(script.events.size(), 1u);
  // The extra entry is the summary line. It speaks for 4980 of the 5000 bad events, so the first
  // 20 have a warning each.
  ASSERT_EQ(script.warnings.size(), app::kMaxScriptWarnings + 1);
  EXPECT_EQ(script.warnings.back(), "and 4980 more script events skipped");
}

}  // namespace
