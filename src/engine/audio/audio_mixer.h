#pragma once
// Every sounding voice, shared between the game thread and the audio device's thread. The game
// starts, stops and adjusts voices; the device (or, without one, the frame clock) moves them
// on. A voice that reaches its end is marked finished where it is moved on, but stays listed
// until the game thread retires it at its frame step, so whether a voice is playing only
// changes between the game's own calls. All methods are thread-safe.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

using VoiceId = std::uint64_t;  // 0 names no voice

struct VoiceSettings {
  AudioClipPtr clip;
  float volume = 1;  // the source's volume
  float gain = 1;    // a one-shot's own scale on top
  float pitch = 1;   // playback rate; 2 plays an octave up in half the time
  bool loop = false;
};

class AudioMixer {
 public:
  VoiceId start(VoiceSettings settings);
  void stop(VoiceId voice);
  void stopAll();
  // Started and not yet retired.
  bool isActive(VoiceId voice) const;
  std::size_t voiceCount() const;

  void setPaused(VoiceId voice, bool paused);
  bool isPaused(VoiceId voice) const;
  void setVolume(VoiceId voice, float volume);
  void setPitch(VoiceId voice, float pitch);
  void setLoop(VoiceId voice, bool loop);
  // Seconds into the clip; 0 for an unknown voice.
  double position(VoiceId voice) const;
  void setPosition(VoiceId voice, double seconds);
  // While a device plays the voices, a clip given as a recipe is synthesized when a voice of it
  // starts, on the game's thread, rather than in the device's callback; switching it on
  // synthesizes those of the voices already sounding.
  void setSynthesizeOnStart(bool on);
  // Holds every voice where it is (the game's pause), without stopping any.
  void setAllPaused(bool paused) { allPaused_ = paused; }
  bool allPaused() const { return allPaused_; }

  // Moves every voice on by `seconds` of silence: the headless backend.
  void advance(double seconds);
  // Fills `stereoOut` (2 x `frames` values) with the mix at `sampleRate`, each voice scaled by
  // its volume, gain and `master`, and moves the voices on by what was mixed.
  void mix(float* stereoOut, int frames, int sampleRate, float master);
  // Called by the game thread once a frame: drops the voices that reached their end.
  void retireFinished();

 private:
  struct Voice {
    VoiceId id;
    VoiceSettings settings;
    double position = 0;  // in clip frames
    bool paused = false;
    bool finished = false;
  };

  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  static bool moveOn(Voice& voice, double frames);
  static void mixVoice(Voice& voice, float* stereoOut, int frames, int sampleRate, float gain);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  std::atomic<bool> allPaused_{false};
  std::atomic<bool> synthesizeOnStart_{false};
};

}  // namespace eng
