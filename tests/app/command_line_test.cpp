/*
 * Turns argument lists into run options and checks the result without starting the game. A small
 * helper hands each list to the parser, whose answer holds either the options or a message with an
 * exit code. The tests cover a list that sets many options at once, mistakes that must be refused,
 * extreme values that must still pass, and the level range for different scenes. The frame count
 * of a headless run is checked too, since it is derived from several options together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/options.h"

namespace {

// The parser expects argv as main receives it, so a program name goes in front. The list is taken
// by value, which keeps that insertion away from the caller's copy and lets the const case table
// be reused.
app::ParsedCommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "stomp");
  return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EveryOptionIsRead) {
  const auto parsed = parse({"--headless", "--scene", "Menu",      "--level",      "3",
                             "--dino",     "4",       "--seconds", "2.5",          "--dt",
                             "0.02",       "--seed",  "7",         "--prefs",      ":memory:",
                             "--script",   "s.json",  "--dump",    "d.json",       "--screenshot",
                             "s.png",      "--ads",   "slow",      "--slow-hooks", "0.5"});
  // A refusal has to end the test here, because the next line dereferences the options.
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
  EXPECT_DOUBLE_EQ(*o.slowHooksMs, 0.5);
  // 2.5 s at 0.02 s a frame makes 125 frames.
  EXPECT_EQ(app::headlessFrameCount(o), 125);
}

TEST(CommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
  // The text in says is a fragment to be found in the message, so a row can pin down just the
  // option's name or the whole reason.
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  // Some rows fail only through a combination: 86400 s at 0.0001 s a frame is 864,000,000 frames,
  // over the limit although each value is in range by itself. The seed 18446744073709551616 is 2
  // to the 64th, one more than 64 unsigned bits hold. The forest range must apply whichever of
  // --scene and --level comes first.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "abc"}, "--dt"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--frames", "-5"}, "--frames"},
      {{"--level", "0"}, "--level"},
      {{"--level", "16"}, "--level"},
      {{"--dino", "10"}, "--dino"},
      {{"--ads", "sometimes"}, "--ads"},
      {{"--scene"}, "--scene"},
      // Empty values are mistakes, not defaults.
      {{"--level", ""}, "--level needs a value"},
      {{"--seconds", ""}, "--seconds needs a value"},
      {{"--scene", ""}, "--scene needs a value"},
      {{"--prefs", ""}, "--prefs needs a value"},
      {{"--dump", ""}, "--dump needs a value"},
      {{"--ads", ""}, "--ads needs a value"},
      {{"--script", ""}, "--script needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a value"},
      // Numbers that do not fit, or that no run can use.
      {{"--frames", "99999999999999999999"}, "--frames must be between 0 and 100000000"},
      {{"--frames", "1.5"}, "--frames needs a whole number"},
      {{"--level", "3x"}, "--level needs a whole number"},
      {{"--dino", "-7"}, "--dino must be between 0 and 9"},
      {{"--dt", "1e-30"}, "--dt must be between 0.0001 and 1"},
      {{"--dt", "1e-400"}, "--dt must be between"},
      {{"--dt", "nan"}, "--dt needs a number"},
      {{"--seconds", "inf"}, "--seconds needs a number"},
      {{"--seconds", "1e999"}, "--seconds must be between 0 and 86400"},
      {{"--seconds", "86400", "--dt", "0.0001"}, "is more than 100000000 frames"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--slow-hooks", "0"}, "--slow-hooks must be between 0.001 and 1000"},
      {{"--seed", "18446744073709551616"}, "--seed must be between"},
      // With the forest scene, --level names one of its ten levels.
      {{"--scene", "Forest_Final", "--level", "11"}, "--level must be between 1 and 10"},
      {{"--level", "0", "--scene", "Forest_Final"}, "--level must be between 1 and 10"},
      // The autopilot plays on its own; a campaign chooses its own levels and dinosaurs.
      {{"--autoplay", "--script", "s.json"}, "--autoplay plays by itself"},
      {{"--campaign", "--level", "3"}, "--campaign plays every level from the start: drop --level"},
      {{"--campaign", "--dino", "2"}, "drop --dino"},
      {{"--campaign", "--scene", "Menu"}, "drop --scene"},
      {{"--report", "r.json"}, "--report needs --autoplay or --campaign"},
      {{"--headless", "--record", "r.json"}, "--record needs a window to play in"},
      {{"--record", "r.json", "--script", "s.json"}, "--record writes the input of a session"},
  };
  // Only EXPECT checks are used, so one failing row doesn't hide the rows after it.
  for (const Case& c : cases) {
    const auto parsed = parse(c.args);
    EXPECT_FALSE(parsed.options) << c.says;
    EXPECT_EQ(parsed.exitCode, 2) << c.says;
    EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

TEST(CommandLine, TheWidestValuesThatMakeSenseAreAccepted) {
  // By time alone this run would be 864,000,000 frames and be refused; the explicit frame count
  // takes precedence, so the list passes.
  const auto parsed = parse({"--frames", "100000000", "--dt", "0.0001", "--seed",
                             "18446744073709551615", "--seconds", "86400"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_EQ(app::headlessFrameCount(*parsed.options), 100000000);
  EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
}

// With the forest scene, --level names one of the ten forest levels; elsewhere a city level.
TEST(CommandLine, TheLevelRangeFollowsTheScene) {
  EXPECT_TRUE(parse({"--scene", "Forest_Final", "--level", "10"}).options);
  EXPECT_TRUE(parse({"--level", "12"}).options);
  EXPECT_TRUE(parse({"--scene", "Menu", "--level", "15"}).options);
  EXPECT_FALSE(parse({"--scene", "Forest_Final", "--level", "12"}).options);
}

TEST(CommandLine, RunLengthDefaults) {
  // One options object is changed step by step, so the order matters: seconds is still 6 when
  // frames is set, which shows that frames wins over seconds.
  app::RunOptions o;
  EXPECT_EQ(app::headlessFrameCount(o), 600);  // 10 s at 60 frames a second
  o.seconds = 6;
  EXPECT_EQ(app::headlessFrameCount(o), 360);
  o.frames = 5;
  EXPECT_EQ(app::headlessFrameCount(o), 5);
}

}  // namespace
