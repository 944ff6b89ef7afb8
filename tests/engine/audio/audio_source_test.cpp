// Sources on the silent backend: how long they play, looping, stopping, one-shots, and what
// hiding the object or pausing the game does.

#include "audio_fixture.h"

namespace eng::test {
namespace {

// A source started before a frame's audio step has played that frame: a 0.5 s clip at 60 fps
// plays through 30 frames and reads as stopped after the 30th.
TEST_F(AudioTest, SilentSourcePlaysForExactlyItsClipLength) {
  const struct {
    double length;
    float dt;
    int lastPlayingFrame;  // the source still plays after this many frames
  } cases[] = {{0.5, 1.0f / 60, 29}, {0.25, 1.0f / 30, 7}, {1.0, 0.02f, 49}, {0.1, 1.0f / 60, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    source.setClip(flatClip(c.length));
    source.play();
    run(c.lastPlayingFrame, c.dt);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), c.lastPlayingFrame * c.dt, 1e-4);
    run(1, c.dt);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
  }
}

// The footstep pattern: a behaviour plays the source in its frame call and checks it later.
class Stepper : public Behaviour {
 public:
  AudioSource* footstep = nullptr;
  std::vector<bool> heard;
  void onFrame() override {
    if (time().frameCount() == 2) footstep->play();
    heard.push_back(footstep->isPlaying());
  }
};

TEST_F(AudioTest, SourcePlayedDuringAFrameCountsFromThatFrame) {
  source.setClip(flatClip(0.05));  // three frames
  Stepper& stepper = eng::createObject(world, "Dino").addComponent<Stepper>();
  stepper.footstep = &source;
  run(6);
  // Played in frame 2, it sounds in frames 2, 3 and 4 and has ended by frame 5's hooks.
  EXPECT_EQ(stepper.heard, std::vector<bool>({false, true, true, true, false, false}));
}

TEST_F(AudioTest, LoopKeepsPlayingUntilLoopIsSwitchedOff) {
  source.setClip(flatClip(0.5));
  source.setLoop(true);
  source.play();
  run(75);  // 1.25 s
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25, 1e-4);
  source.setLoop(false);  // the animal died: the current pass ends the sound
  run(14);
  EXPECT_TRUE(source.isPlaying());
  run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayRestartsAndStopSilencesEverything) {
  source.setClip(flatClip(0.5));
  source.play();
  run(20);
  source.play();
  EXPECT_NEAR(source.time(), 0, 1e-9);
  source.playOneShot(flatClip(2));
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
  EXPECT_EQ(mixedLevel(), 0);
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
  source.setClip(flatClip(1, 0.1f));
  source.play();
  const AudioClipPtr crash = flatClip(0.1, 0.2f);
  source.playOneShot(crash);
  source.playOneShot(crash, 0.5f);
  EXPECT_EQ(audio.mixer().voiceCount(), 3u);
  EXPECT_NEAR(mixedLevel(), 0.1f + 0.2f + 0.1f, 1e-6f);
  source.stop();
  source.playOneShot(crash);
  run(5);
  EXPECT_TRUE(source.isPlaying());  // a one-shot alone counts as playing
  run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, HiddenObjectOrSwitchedOffSourceStops) {
  source.setClip(flatClip(2));
  source.setLoop(true);
  source.play();
  source.playOneShot(flatClip(2));
  speaker.setActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
  source.play();  // refused while hidden
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(logContains("cannot play a source that is switched off or hidden"));

  source.setPlayOnAwake(true);
  speaker.setActive(true);  // plays on awake again
  EXPECT_TRUE(source.isPlaying());
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, DestroyedSourceFallsSilent) {
  source.setClip(flatClip(2));
  source.play();
  eng::destroy(world, speaker);
  run(1);
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

// Audio runs in real time: time scale 0 does not hold it, the game's pause does.
TEST_F(AudioTest, TimeScaleDoesNotPauseButTheGameCan) {
  source.setClip(flatClip(1));
  source.play();
  eng::timeOf(world).setScale(0);
  run(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-4);
  audio.setPaused(true);
  run(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-4);
  EXPECT_EQ(mixedLevel(), 0);
  audio.setPaused(false);
  source.pause();
  run(30);
  EXPECT_FALSE(source.isPlaying());
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-4);
}

TEST_F(AudioTest, PitchChangesHowLongTheClipLasts) {
  source.setClip(flatClip(0.5));
  source.setPitch(2);
  source.play();
  run(14);
  EXPECT_TRUE(source.isPlaying());
  run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, MissingClipIsReportedOnce) {
  source.play();
  source.play();
  EXPECT_FALSE(source.isPlaying());
  int lines = 0;
  for (const LogLine& line : logLines())
    lines += line.text.find("has no clip") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, CopiedSourceHasTheSettingsButNotTheSound) {
  source.setClip(flatClip(2));
  source.setVolume(0.4f);
  source.play();
  GameObject& copy = eng::instantiate(world, speaker);
  AudioSource* copied = copy.getComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->volume(), 0.4f);
  EXPECT_EQ(copied->clip(), source.clip());
}

}  // namespace
}  // namespace eng::test
