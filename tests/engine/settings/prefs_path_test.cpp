/*
 * Checks where the default progress file lands for different environments, that opening it there
 * creates its folders, and which explicit paths are turned down. Path rules are written as tables
 * of input and expected result, with SCOPED_TRACE naming the row that failed. Paths are built
 * inside a TempDir, and ScopedEnv points the environment at it before the code under test asks for
 * the default.
 */
#include "engine/settings/prefs_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string first, because the setenv below may invalidate the
    // storage that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsPath, DefaultFollowsXdgDataHomeThenHome) {
  TempDir dir;
  const std::string home = (dir / "home").string();
  const std::string data = (dir / "data").string();
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // An unset, an empty and a relative XDG_DATA_HOME share one result, the fallback under HOME.
  const std::vector<Case> cases = {
      {data, dir / "data" / "stomp" / "progress.db"},
      {std::nullopt, dir / "home" / ".local" / "share" / "stomp" / "progress.db"},
      {"", dir / "home" / ".local" / "share" / "stomp" / "progress.db"},
      {"relative/data", dir / "home" / ".local" / "share" / "stomp" / "progress.db"},
  };
  const ScopedEnv homeEnv("HOME", home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    // Lives for one pass of the loop, so the next row starts from the original value.
    const ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(defaultPrefsPath(), c.expected);
  }
}

TEST(PrefsPath, OpeningTheDefaultCreatesItsFolder) {
  setLogEcho(false);
  TempDir dir;
  const ScopedEnv xdgEnv("XDG_DATA_HOME", (dir / "data").string());
  std::unique_ptr<Prefs> store = openDefaultPrefs();
  EXPECT_TRUE(store->persistent()) << store->problem();
  store->setInt("sessioncount", 1);
  EXPECT_TRUE(fs::is_regular_file(dir / "data" / "stomp" / "progress.db"));
}

TEST(PrefsPath, ExplicitPathProblems) {
  TempDir dir;
  test::writeBytes(dir / "plain", "x");
  fs::create_directory(dir / "saves");
  struct Case {
    fs::path path;
    bool usable;
  };
  const std::vector<Case> cases = {
      {":memory:", true},
      {dir / "new.db", true},
      {dir / "plain", true},  // the store itself judges the contents
      {dir / "saves", false},
      {dir / "missing" / "progress.db", false},
      {dir / "plain" / "progress.db", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const std::optional<std::string> problem = prefsPathProblem(c.path);
    EXPECT_EQ(!problem.has_value(), c.usable) << problem.value_or("");
    if (problem) {
      EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
  }
  // The check must leave no trace: new.db was judged usable, yet asking about it did not create
  // it.
  EXPECT_FALSE(fs::exists(dir / "new.db"));
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace eng
