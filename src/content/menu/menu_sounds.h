#pragma once
// The menu's synthesized sounds, made once and shared: the purchase jingle and the music loop
// (the button click is the game's UI click).

#include "engine/audio/audio_clip.h"

namespace content::sounds {

const eng::AudioClipPtr& coinJingle();
// Eight seconds at 120 beats a minute that loop without a seam.
const eng::AudioClipPtr& menuMusic();

}  // namespace content::sounds
