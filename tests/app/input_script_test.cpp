#include <gtest/gtest.h>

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
  const Kind order[] = {Kind::Stick,      Kind::Axis,        Kind::KeyDown,     Kind::KeyUp,
                        Kind::Click,      Kind::PointerDown, Kind::PointerMove, Kind::PointerUp,
                        Kind::ButtonDown, Kind::ButtonUp,    Kind::Touch,       Kind::Quit};
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    EXPECT_EQ(script.events[i].kind, order[i]) << i;
  }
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
  EXPECT_NE(script.warnings[0].find("script event 1"), std::string::npos);
  EXPECT_NE(script.warnings[4].find("more than one action"), std::string::npos);
}

TEST(InputScript, UnusableFilesAreErrors) {
  EXPECT_TRUE(app::parseScript("{\"at\": 1}").error);
  EXPECT_TRUE(app::parseScript("[{\"at\": 1,").error);
  EXPECT_TRUE(app::loadScript("/nonexistent/script.json").error);
  EXPECT_FALSE(app::parseScript("[]").error);
}

}  // namespace
