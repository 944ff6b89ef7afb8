/*
 * Plays a component's sounds by starting voices in the world's mixer and keeping their ids. There
 * is one main voice for the clip and a list for one-shots; setters store a value and pass it to
 * voices already sounding, while new voices get it through settings(). Ids may outlive their
 * voices, which the mixer tolerates. Playing creates the audio system when the world has none; the
 * other calls look it up and do nothing without it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng {

// The voice ids are left at their defaults; with copied ids, stopping the copy would silence the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      playOnAwake_(other.playOnAwake_) {}

AudioMixer* AudioSource::mixer() const {
  AudioSystem* system = eng::systemOf<AudioSystem>(world());
  return system ? &system->mixer() : nullptr;
}

template <class Fn>
void AudioSource::eachVoice(Fn fn) {
  if (!voice_ && oneShots_.empty()) return;  // silent: no need to find the mixer
  AudioMixer* m = mixer();
  if (!m) return;
  if (voice_) fn(*m, voice_);
  for (VoiceId v : oneShots_) fn(*m, v);
}

VoiceSettings AudioSource::settings(AudioClipPtr clip, float gain) const {
  // Looping is off here and switched on only by play(), so a one-shot ends by itself even when the
  // source loops.
  return VoiceSettings{std::move(clip), volume_, gain, pitch_, false};
}

bool AudioSource::canPlay(const AudioClipPtr& clip, const char* action) {
  if (!isActiveAndEnabled()) {
    logWarning("audio: [" + std::string(action) + "] '" + gameObject().name() +
               "': cannot play a source that is switched off or hidden");
    return false;
  }
  if (!clip) {
    // Missing content: say so once, not at every footstep.
    if (!reportedNoClip_) {
      logWarning("audio: [" + std::string(action) + "] '" + gameObject().name() + "' has no clip");
    }
    // One flag serves both play() and playOneShot() and is not reset when a clip is set, so a
    // source reports this at most once.
    reportedNoClip_ = true;
    return false;
  }
  return true;
}

// ---- Settings that reach the voices already sounding. ----

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioMixer* m = mixer(); m && voice_) m->setLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  eachVoice([&](AudioMixer& m, VoiceId v) { m.setVolume(v, volume_); });
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::max(0.0f, pitch);
  eachVoice([&](AudioMixer& m, VoiceId v) { m.setPitch(v, pitch_); });
}

// ---- Playing. ----

void AudioSource::play() {
  if (!canPlay(clip_, "play")) return;
  AudioMixer& m = AudioSystem::of(world()).mixer();
  // Without this the old voice would sound on under the new one, with its id lost. One-shots are
  // left alone.
  if (voice_) m.stop(voice_);
  VoiceSettings s = settings(clip_, 1);
  s.loop = loop_;
  voice_ = m.start(std::move(s));
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
  if (!canPlay(clip, "playOneShot")) return;
  AudioMixer& m = AudioSystem::of(world()).mixer();
  // Drops the ids of retired voices, so a source that fires one-shots all the time does not grow
  // its list without end.
  std::erase_if(oneShots_, [&](VoiceId v) { return !m.isActive(v); });
  oneShots_.push_back(m.start(settings(std::move(clip), std::max(0.0f, volumeScale))));
}

void AudioSource::stop() {
  // The voices are stopped while their ids are still known; clearing first would leave them
  // sounding out of reach.
  eachVoice([](AudioMixer& m, VoiceId v) { m.stop(v); });
  voice_ = 0;
  oneShots_.clear();
}

void AudioSource::pause() {
  if (AudioMixer* m = mixer(); m && voice_) m->setPaused(voice_, true);
}

void AudioSource::unPause() {
  if (AudioMixer* m = mixer(); m && voice_) m->setPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  const AudioMixer* m = mixer();
  if (!m) return false;
  // A paused or ended main voice does not settle the answer, as a one-shot may still sound.
  if (voice_ && m->isActive(voice_) && !m->isPaused(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return m->isActive(v); });
}

double AudioSource::time() const {
  const AudioMixer* m = mixer();
  return m && voice_ ? m->position(voice_) : 0.0;
}

void AudioSource::setTime(double seconds) {
  if (AudioMixer* m = mixer(); m && voice_) m->setPosition(voice_, seconds);
}

// ---- Lifecycle. ----

void AudioSource::onLive(bool live) {
  if (!live) {
    stop();
    return;
  }
  // The clip is checked here so that a source without one wakes quietly, without the warning from
  // canPlay().
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDetach() {
  stop();
}

}  // namespace eng
