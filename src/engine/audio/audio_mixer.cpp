/*
 * Keeps the voices in one list behind a mutex and sums them into a stereo buffer. Both advance()
 * and mix() push positions through moveOn(), which wraps a looping voice or marks it finished;
 * retireFinished() later drops the finished ones. Voices are looked up by id on each call, so a
 * setter given an id that is gone does nothing. find() and moveOn() take no lock, so their callers
 * must already hold it.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Frame times that should add up to a clip's length may fall a hair short in float.
constexpr double kEndSlack = 1e-3;  // clip frames

using Lock = std::lock_guard<std::mutex>;

}  // namespace

VoiceId AudioMixer::start(VoiceSettings settings) {
  // Synthesis happens before the lock is taken, so a slow recipe does not keep the mixing thread
  // waiting for the mutex.
  if (synthesizeOnStart_ && settings.clip) settings.clip->samples();
  Lock lock(mutex_);
  const VoiceId id = nextId_++;
  // A voice without frames starts out finished, so it is skipped when voices move and moveOn()
  // does not divide by a length of 0. It still gets an id and is retired like the others.
  const bool empty = !settings.clip || settings.clip->frames() == 0;
  voices_.push_back(Voice{id, std::move(settings), 0, false, empty});
  return id;
}

void AudioMixer::setSynthesizeOnStart(bool on) {
  // The flag goes up before the scan, so a start() that reads it from here on synthesizes its own
  // clip.
  synthesizeOnStart_ = on;
  if (!on) return;
  Lock lock(mutex_);
  for (const Voice& v : voices_) {
    if (v.settings.clip) v.settings.clip->samples();
  }
}

// The pointer holds only while the lock does: starting or erasing a voice can move the others in
// the vector.
AudioMixer::Voice* AudioMixer::find(VoiceId voice) {
  for (Voice& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId voice) const {
  return const_cast<AudioMixer*>(this)->find(voice);
}

void AudioMixer::stop(VoiceId voice) {
  Lock lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::stopAll() {
  Lock lock(mutex_);
  voices_.clear();
}

bool AudioMixer::isActive(VoiceId voice) const {
  Lock lock(mutex_);
  return voice != 0 && find(voice) != nullptr;
}

std::size_t AudioMixer::voiceCount() const {
  Lock lock(mutex_);
  return voices_.size();
}

void AudioMixer::setPaused(VoiceId voice, bool paused) {
  Lock lock(mutex_);
  if (Voice* v = find(voice)) v->paused = paused;
}

bool AudioMixer::isPaused(VoiceId voice) const {
  Lock lock(mutex_);
  const Voice* v = find(voice);
  return v && v->paused;
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
  Lock lock(mutex_);
  if (Voice* v = find(voice)) v->settings.volume = volume;
}

void AudioMixer::setPitch(VoiceId voice, float pitch) {
  Lock lock(mutex_);
  if (Voice* v = find(voice)) v->settings.pitch = pitch;
}

void AudioMixer::setLoop(VoiceId voice, bool loop) {
  Lock lock(mutex_);
  if (Voice* v = find(voice)) v->settings.loop = loop;
}

double AudioMixer::position(VoiceId voice) const {
  Lock lock(mutex_);
  const Voice* v = find(voice);
  return v ? v->position / v->settings.clip->sampleRate() : 0.0;
}

void AudioMixer::setPosition(VoiceId voice, double seconds) {
  Lock lock(mutex_);
  Voice* v = find(voice);
  if (!v || v->finished) return;
  const double frames = static_cast<double>(v->settings.clip->frames());
  v->position = std::clamp(seconds * v->settings.clip->sampleRate(), 0.0, frames);
  // Moving by nothing applies the end rule to the new position: seeking to or past the end
  // finishes a plain voice and sends a looping one back to 0.
  moveOn(*v, 0);
}

// ---- Moving voices on. ----

bool AudioMixer::moveOn(Voice& voice, double frames) {
  const auto total = static_cast<double>(voice.settings.clip->frames());
  voice.position += frames;
  if (voice.position < total - kEndSlack) return false;
  if (voice.settings.loop) {
    // The remainder keeps the overshoot, so a loop stays in time: with 100 frames, 98 moved on by
    // 5 lands on 3. A position a hair short of the end, such as 99.9995, survives fmod and is set
    // to 0 below.
    voice.position = std::fmod(voice.position, total);
    if (voice.position > total - kEndSlack) voice.position = 0;
    return false;
  }
  voice.position = total;
  voice.finished = true;
  return true;
}

void AudioMixer::advance(double seconds) {
  if (allPaused_) return;
  Lock lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused || v.finished) continue;
    // A negative pitch counts as 0 and holds the voice still. At pitch 2, half a second of a 44100
    // Hz clip moves on 44100 frames.
    moveOn(v, seconds * v.settings.clip->sampleRate() * std::max(0.0f, v.settings.pitch));
  }
}

void AudioMixer::retireFinished() {
  Lock lock(mutex_);
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

// ---- Mixing. ----

void AudioMixer::mixVoice(Voice& voice, float* stereoOut, int frames, int sampleRate, float gain) {
  const AudioClip& clip = *voice.settings.clip;
  const std::size_t total = clip.frames();
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 for each frame of a 44100
  // Hz output.
  const double step = std::max(0.0f, voice.settings.pitch) * clip.sampleRate() / sampleRate;
  // Read once: each look at a clip's samples checks whether they are made yet.
  const AudioClip::Samples& samples = clip.samples();
  const std::size_t channels = static_cast<std::size_t>(clip.channels());
  const auto sample = [&](std::size_t frame, int c) {
    return samples[frame * channels + (channels == 2 ? static_cast<std::size_t>(c) : 0)];
  };
  for (int i = 0; i < frames && !voice.finished; ++i) {
    // An unfinished voice lies below its clip's length, since moveOn() wraps or finishes it there,
    // so this index is in range.
    const auto at = static_cast<std::size_t>(voice.position);
    const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
    // Linear between this frame and the next; the next of the last is the first on a loop.
    const std::size_t next = at + 1 < total ? at + 1 : (voice.settings.loop ? 0 : at);
    for (int c = 0; c < 2; ++c) {
      const float a = sample(at, c);
      const float b = sample(next, c);
      stereoOut[2 * i + c] += gain * (a + (b - a) * frac);
    }
    moveOn(voice, step);
  }
}

void AudioMixer::mix(float* stereoOut, int frames, int sampleRate, float master) {
  // Cleared before the early return, so a paused mixer gives silence, and because voices add to
  // what is there.
  std::fill(stereoOut, stereoOut + 2 * static_cast<std::size_t>(frames), 0.0f);
  if (allPaused_ || frames <= 0 || sampleRate <= 0) return;
  {
    // Only the voices need the lock; the clamping afterwards touches just the caller's buffer.
    Lock lock(mutex_);
    for (Voice& v : voices_) {
      if (v.paused || v.finished) continue;
      mixVoice(v, stereoOut, frames, sampleRate, v.settings.volume * v.settings.gain * master);
    }
  }
  // Many loud voices at once clip rather than wrap around.
  for (int i = 0; i < 2 * frames; ++i) stereoOut[i] = std::clamp(stereoOut[i], -1.0f, 1.0f);
}

}  // namespace eng
