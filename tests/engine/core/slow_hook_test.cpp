/*
 * Tests the warning for hooks that run longer than a threshold set on the world. A slow and an
 * idle behaviour share one object, and after three frames the warnings naming each are counted, so
 * a line blamed on the wrong behaviour would show.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace {

// Spends at least 50 microseconds in every frame hook; its neighbour spends nothing.
class Dawdler : public eng::Behaviour {
 public:
  // Busy-waits on the steady clock, so the time spent has a firm lower bound.
  void onFrame() override {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(50)) {
    }
  }
};

class Brisk : public eng::Behaviour {
 public:
  void onFrame() override {}
};

std::size_t slowLinesAbout(const std::string& who) {
  std::size_t lines = 0;
  for (const eng::LogLine& line : eng::logLines()) {
    // The condition adds 1 or 0; the prefix must stand at the very start of the text.
    lines += line.level == eng::LogLevel::Warning && line.text.rfind("slow hook: ", 0) == 0 &&
             line.text.find(who) != std::string::npos;
  }
  return lines;
}

TEST(SlowHooks, OnlyHooksOverTheThresholdAreLoggedAndOnlyWhenAsked) {
  eng::setLogEcho(false);
  struct Case {
    double thresholdMs;
    std::size_t dawdlerLines;
  };
  // Zero logs nothing, 0.02 ms is below the 0.05 ms spent and gives one line per frame, and 1000
  // ms is far above it.
  for (const Case& c : {Case{0, 0}, Case{0.02, 3}, Case{1000, 0}}) {
    SCOPED_TRACE(c.thresholdMs);
    eng::clearLog();
    const eng::WorldHandle ownedWorld = eng::makeWorld();
    eng::World& world = *ownedWorld;
    eng::setSlowHookThreshold(world, c.thresholdMs);
    eng::GameObject& object = eng::createObject(world, "Walker");
    object.addComponent<Dawdler>();
    object.addComponent<Brisk>();
    for (int i = 0; i < 3; ++i) eng::frame(world, 1.0f / 60);
    EXPECT_EQ(slowLinesAbout("Dawdler.onFrame on 'Walker' took "), c.dawdlerLines);
    EXPECT_EQ(slowLinesAbout("Brisk"), 0u);
  }
}

}  // namespace
