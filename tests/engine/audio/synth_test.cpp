// The sound building blocks content makes its footsteps, crashes and jingles from.

#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace eng::synth {
namespace {

float rms(const Signal& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float peak(const Signal& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float p = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

TEST(SynthTest, ToneHasItsLengthLevelAndPitch) {
  const Signal a = tone(441, 0.5f, Wave::Sine, 0.8f);
  ASSERT_EQ(a.size(), 22050u);
  EXPECT_NEAR(peak(a), 0.8f, 1e-3f);
  // 441 Hz at 44.1 kHz: a period of 100 samples, rising through zero at its start.
  int rising = 0;
  for (std::size_t i = 1; i < a.size(); ++i) rising += a[i - 1] < 0 && a[i] >= 0;
  EXPECT_NEAR(rising, 220, 1);
}

TEST(SynthTest, NoiseIsRepeatableBySeed) {
  EXPECT_EQ(noise(0.1f, 1, 7), noise(0.1f, 1, 7));
  EXPECT_NE(noise(0.1f, 1, 7), noise(0.1f, 1, 8));
  EXPECT_LE(peak(noise(0.5f, 0.3f)), 0.3f);
}

TEST(SynthTest, ThumpAndEnvelopeDieAway) {
  const Signal hit = thump(55, 0.3f);
  const std::size_t tenth = hit.size() / 10;
  EXPECT_GT(peak(hit, 0, tenth), 0.5f);
  EXPECT_LT(peak(hit, 9 * tenth), 0.05f);

  Signal hiss = noise(1);
  shape(hiss, {0.1f, 0.4f});              // silent from 0.5 s
  EXPECT_LT(peak(hiss, 0, 441), 0.101f);  // a tenth of the way up the attack
  EXPECT_EQ(peak(hiss, 22051), 0);
}

TEST(SynthTest, LowPassTakesTheHissAway) {
  Signal hiss = noise(0.5f);
  const float before = rms(hiss);
  lowPass(hiss, 200);
  EXPECT_LT(rms(hiss), before / 4);
  Signal hum = tone(50, 0.5f);
  lowPass(hum, 200);
  EXPECT_GT(rms(hum), 0.6f);  // a sine's rms is 0.71: the rumble stays
}

TEST(SynthTest, MixIntoPlacesAndGrowsAndClipKeepsTheLength) {
  Signal jingle;
  mixInto(jingle, note(523, 0.1f), 0);
  mixInto(jingle, note(659, 0.1f), 0.2f, 0.5f);
  EXPECT_EQ(jingle.size(), static_cast<std::size_t>(0.3 * kRate));
  EXPECT_EQ(peak(jingle, 4410, 8820), 0);  // the gap between the notes
  normalize(jingle, 0.9f);
  EXPECT_NEAR(peak(jingle), 0.9f, 1e-6f);
  const AudioClipPtr clip = toClip("jingle", jingle);
  EXPECT_NEAR(clip->length(), 0.3, 1e-9);
  EXPECT_EQ(clip->name(), "jingle");
}

}  // namespace
}  // namespace eng::synth
