#pragma once
// Pieces every opponent prefab shares: the floating health bar, the plain marker the map
// cameras draw, the looks of muzzle flashes, blood and bursts, and a shot's sound source.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/scene/particle_effect.h"

namespace eng {
class AudioSource;
class World;
}  // namespace eng

namespace content {

// Marker colours on the map, by what the opponent is.
inline constexpr eng::vec4 kSoldierMark{0.95f, 0.20f, 0.15f, 1};
inline constexpr eng::vec4 kVehicleMark{1.00f, 0.55f, 0.10f, 1};
inline constexpr eng::vec4 kTargetMark{1.00f, 0.85f, 0.10f, 1};

// A health bar `height` above the owner's feet, facing the camera: a dark back and the fill,
// whose local x scale shows the health left. Returns the fill; its parent is the bar's holder.
eng::GameObject& addHealthBar(eng::World& world, eng::GameObject& owner, float height, float width);

// A round marker `height` above the owner, seen only by the map cameras.
eng::GameObject& addMapMarker(eng::World& world, eng::GameObject& owner, eng::vec4 colour,
                              float size);

// A child holding a hidden, ready sound source (it plays only when asked to).
eng::AudioSource& addSound(eng::World& world, eng::GameObject& owner, std::string name,
                           const eng::AudioClipPtr& clip, float volume, float pitch = 1);

eng::ParticleLook muzzleFlashLook(float size);
eng::ParticleLook bloodLook();
eng::ParticleLook impactLook(float size, eng::vec4 colour);

}  // namespace content
