/*
 * Checks which links openExternalLink accepts and how it hands them to xdg-open. The fixture turns
 * on headless mode, where an accepted link leaves only a log line to check, so the table test
 * starts no program. The two later tests turn that mode off and steer the launch through PATH,
 * which they put back before asserting.
 */
#include "engine/ads/store_link.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace eng::ads {
namespace {

namespace fs = std::filesystem;

// Headless mode is set through a free function and outlasts the fixture object, so TearDown
// switches it off even for tests that changed it midway.
class StoreLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
    setHeadlessLinks(true);
  }
  void TearDown() override { setHeadlessLinks(false); }
};

TEST_F(StoreLinkTest, OnlyCleanHttpsLinksAreOpened) {
  struct Case {
    std::string url;
    bool accepted;
  };
  // The explicit length 21 keeps the NUL and the x after it; without it the string would end after
  // 19 characters as a well-formed link.
  const std::vector<Case> cases = {
      {"https://ok.example/x", true},
      {"https://play.google.com/store/apps/details?id=com.stomp.city", true},
      {"http://ok.example/x", false},
      {"javascript:alert(1)", false},
      {"https://a b", false},
      {"https://a\tb", false},
      {"https://ok.example/x\n--help", false},
      {std::string("https://ok.example/\0x", 21), false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"HTTPS://ok.example", false},
      {"file:///etc/passwd", false},
      {" https://ok.example", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // A "would open" line left by an earlier accepted case would fail the refusal check below.
    clearLog();
    EXPECT_EQ(openExternalLink(c.url), c.accepted);
    EXPECT_EQ(!linkProblem(c.url).has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(logContains("link: would open " + c.url));
    } else {
      EXPECT_TRUE(logContains("link: refusing to open"));
      EXPECT_FALSE(logContains("link: would open"));
    }
    for (const LogLine& line : logLines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
  }
}

// With a stand-in xdg-open first on PATH: the link reaches it as one argument, untouched by
// any shell.
TEST_F(StoreLinkTest, XdgOpenGetsTheLinkAsItsOnlyArgument) {
  setHeadlessLinks(false);
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string pattern = (fs::temp_directory_path() / "stomp-link-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  const fs::path received = dir / "received";
  const fs::path opener = dir / "xdg-open";
  // Writing to .tmp and then renaming means the wait loop never sees a half-written file.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << received.string()
                        << ".tmp' && mv '" << received.string() << ".tmp' '" << received.string()
                        << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  // A shell would run the touch; ${IFS} stands in for a space, which would get the link refused.
  const std::string url = "https://ok.example/$(touch${IFS}pwned);x=`id`&y='q'";
  const bool opened = openExternalLink(url);
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);

  // The script may finish after the call returns. On timeout the text read is empty and the
  // comparison fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(received) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(received);
  const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(got, "1|" + url);
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  fs::remove_all(dir);
}

TEST_F(StoreLinkTest, MissingXdgOpenIsAnErrorNotACrash) {
  setHeadlessLinks(false);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent-stomp-path", 1);
  const bool opened = openExternalLink("https://ok.example/x");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(logContains("link: cannot start xdg-open"));
}

}  // namespace
}  // namespace eng::ads
