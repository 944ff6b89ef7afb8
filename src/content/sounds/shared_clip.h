#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// One clip per call site, synthesized the first time it is asked for and kept for the run.
template <class Make>
const eng::AudioClipPtr& sharedClip(Make make) {
  static const eng::AudioClipPtr clip = make();
  return clip;
}

}  // namespace content::sounds
