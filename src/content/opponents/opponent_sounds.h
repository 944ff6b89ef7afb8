#pragma once
// The fight's synthesized sounds, each made once and shared: the soldiers' rifle crack, the
// tank's cannon, the towers' and jeeps' gun bursts, the dinosaur's fireball volley and the
// bang of a projectile bursting on what it hits.

#include "engine/audio/audio_clip.h"

namespace content::sounds {

const eng::AudioClipPtr& rifleShot();
const eng::AudioClipPtr& cannonShot();
const eng::AudioClipPtr& gunBurst();
const eng::AudioClipPtr& fireballVolley();
const eng::AudioClipPtr& shellBurst();

}  // namespace content::sounds
