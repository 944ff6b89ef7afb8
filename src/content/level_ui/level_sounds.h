#pragma once
// The level's outcome cues, synthesized once and shared: time up, the two completion cues
// (a sting, then the fanfare with the page) and the two failure cues.

#include "engine/audio/audio_clip.h"

namespace content::sounds {

const eng::AudioClipPtr& timeUp();
const eng::AudioClipPtr& levelComplete();
const eng::AudioClipPtr& levelCompleteFanfare();
const eng::AudioClipPtr& levelFail();
const eng::AudioClipPtr& levelFailPage();

}  // namespace content::sounds
