#pragma once
// A sound emitter on a scene object: one clip played, looped, paused and stopped, plus any
// number of overlapping one-shots. A source that is switched off or whose object is hidden
// falls silent; one set to play on awake starts whenever it becomes active again.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}
  // A copy has the settings, not the sound.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const { return clip_; }
  void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  // Takes effect at once, also on the clip already playing: switching it off lets the current
  // pass finish.
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // 0..1; scales the one-shots too.
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Starts the clip from the beginning (again, when it is playing).
  void play();
  // Silences the clip and every one-shot.
  void stop();
  void pause();
  void unPause();
  // The clip or a one-shot is sounding (a paused clip is not).
  bool isPlaying() const;
  // Plays `clip` over whatever else this source plays, at volume x `volumeScale`.
  void playOneShot(AudioClipPtr clip, float volumeScale = 1);
  // Seconds into the clip; 0 when it is not playing.
  double time() const;
  void setTime(double seconds);

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  AudioMixer* mixer() const;
  bool canPlay(const AudioClipPtr& clip, const char* action);
  VoiceSettings settings(AudioClipPtr clip, float gain) const;
  template <class Fn>
  void eachVoice(Fn fn);

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool playOnAwake_ = true;
  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
  bool reportedNoClip_ = false;
};

}  // namespace eng
