// The automatic quality choice: which first frames of a scene step the quality down, and that
// it steps down once for the run.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/scene/quality_probe.h"
#include "engine/scene/scene_render_system.h"

namespace {

using eng::QualityProbe;

constexpr int kDecidingFrames = QualityProbe::kSkippedFrames + QualityProbe::kMeasuredFrames;
constexpr float kFast = 0.012f;
constexpr float kSlow = 0.045f;

// Feeds `frames` frames of `seconds` each at `level`; the step the probe decided, if any, and
// the frame (counted from 1) it came at.
struct Outcome {
  std::optional<int> level;
  int atFrame = 0;
};
Outcome feed(QualityProbe& probe, int frames, float seconds, int level) {
  for (int i = 1; i <= frames; ++i) {
    if (const auto step = probe.report(seconds, level)) return {step->level, i};
  }
  return {};
}

TEST(QualityProbe, StepsDownOnlyWhenTheMeasuredFramesAreSlow) {
  struct Case {
    const char* what;
    float uploadFrames;  // the frames the probe skips
    float measured;      // the frames after them
    int level;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"fast scene", kFast, kFast, 1, std::nullopt},
      {"slow scene", kFast, kSlow, 1, 0},
      {"slow uploads alone do not count", 0.5f, kFast, 1, std::nullopt},
      {"already at the lowest level", kSlow, kSlow, 0, std::nullopt},
      {"just within the budget", kFast, QualityProbe::kBudgetSeconds, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    QualityProbe probe;
    probe.restart();
    Outcome outcome = feed(probe, QualityProbe::kSkippedFrames, c.uploadFrames, c.level);
    EXPECT_FALSE(outcome.level) << c.what << ": decided while skipping";
    outcome = feed(probe, QualityProbe::kMeasuredFrames, c.measured, c.level);
    EXPECT_EQ(outcome.level, c.expected) << c.what;
    if (c.expected) {
      EXPECT_EQ(outcome.atFrame, QualityProbe::kMeasuredFrames) << c.what;
    }
    EXPECT_FALSE(probe.measuring()) << c.what;
  }
}

// A few slow frames (a hitch, a big explosion) among fast ones are not a slow machine.
TEST(QualityProbe, TheMedianDecidesNotTheWorstFrames) {
  QualityProbe probe;
  probe.restart();
  std::optional<int> step;
  for (int i = 0; i < kDecidingFrames && !step; ++i) {
    const float cost = i % 3 == 0 ? 0.2f : kFast;
    if (const auto s = probe.report(cost, 1)) step = s->level;
  }
  EXPECT_FALSE(step);
}

TEST(QualityProbe, OnceSteppedDownLaterScenesAreNotMeasured) {
  QualityProbe probe;
  probe.restart();
  ASSERT_EQ(feed(probe, kDecidingFrames, kSlow, 1).level, 0);
  probe.restart();  // the next level loads, still slow
  EXPECT_FALSE(probe.measuring());
  EXPECT_FALSE(feed(probe, kDecidingFrames, kSlow, 1).level);
}

TEST(QualityProbe, EachSceneLoadMeasuresAfresh) {
  QualityProbe probe;
  probe.restart();
  EXPECT_FALSE(feed(probe, kDecidingFrames, kFast, 1).level);  // the menu: cheap
  EXPECT_FALSE(probe.measuring());
  probe.restart();  // a level
  EXPECT_EQ(feed(probe, kDecidingFrames, kSlow, 1).level, 0);
}

// The render system applies the probe's step only while the quality is automatic, and the
// step is the cap for the rest of the run.
TEST(QualityProbe, TheRenderSystemStepsDownOnlyInAutomatic) {
  for (const bool automatic : {true, false}) {
    eng::SceneRenderSystem render;
    std::vector<int> told;
    render.setQualityListener([&told](int level, bool) { told.push_back(level); });
    render.setQuality(1);
    render.setAutoQuality(automatic);
    for (int i = 0; i < kDecidingFrames; ++i) render.reportFrameCost(kSlow);
    EXPECT_EQ(render.quality(), automatic ? 0 : 1) << automatic;
    EXPECT_EQ(render.autoQualityCap(), automatic ? 0 : 1) << automatic;
    EXPECT_EQ(told.back(), render.quality()) << automatic;
  }
}

}  // namespace
