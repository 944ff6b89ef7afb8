#include <gtest/gtest.h>

#include <vector>

#include "app/options.h"

namespace {

app::ParsedCommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "stomp");
  return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EveryOptionIsRead) {
  const auto parsed =
      parse({"--headless", "--scene",      "Menu",     "--level",  "3",      "--dino",
             "4",          "--seconds",    "2.5",      "--dt",     "0.02",   "--seed",
             "7",          "--prefs",      ":memory:", "--script", "s.json", "--dump",
             "d.json",     "--screenshot", "s.png",    "--ads",    "slow"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const app::RunOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.scene, "Menu");
  EXPECT_EQ(*o.level, 3);
  EXPECT_EQ(*o.dino, 4);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(*o.prefsPath, ":memory:");
  EXPECT_EQ(*o.scriptPath, "s.json");
  EXPECT_EQ(*o.dumpPath, "d.json");
  EXPECT_EQ(*o.screenshotPath, "s.png");
  EXPECT_EQ(o.ads, eng::ads::AdMode::Slow);
  EXPECT_EQ(app::headlessFrameCount(o), 125);
}

TEST(CommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},          {{"--dt", "0"}, "--dt"},
      {{"--dt", "abc"}, "--dt"},         {{"--seconds", "-1"}, "--seconds"},
      {{"--frames", "-5"}, "--frames"},  {{"--level", "0"}, "--level"},
      {{"--level", "16"}, "--level"},    {{"--dino", "10"}, "--dino"},
      {{"--ads", "sometimes"}, "--ads"}, {{"--scene"}, "--scene"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.args);
    EXPECT_FALSE(parsed.options) << c.says;
    EXPECT_EQ(parsed.exitCode, 2) << c.says;
    EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

TEST(CommandLine, RunLengthDefaults) {
  app::RunOptions o;
  EXPECT_EQ(app::headlessFrameCount(o), 600);  // 10 s at 60 frames a second
  o.seconds = 6;
  EXPECT_EQ(app::headlessFrameCount(o), 360);
  o.frames = 5;
  EXPECT_EQ(app::headlessFrameCount(o), 5);
}

}  // namespace
