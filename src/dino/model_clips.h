#pragma once
// The clip player of a dinosaur model, reached through its scene object. A model without an
// animation player stops the step that asked for a clip.
//
// Kept apart from the input code on purpose: the animation and input headers cannot share a
// translation unit yet (both declare eng::Key).

#include <string_view>

#include "engine/core/game_object.h"

namespace dino {

inline constexpr float kDefaultFade = 0.3f;

void crossFadeClip(const eng::GameObject& model, std::string_view clip, float fade = kDefaultFade);
// The clip's playback speed; negative plays it backwards. An unknown clip stops the step.
void setClipSpeed(const eng::GameObject& model, std::string_view clip, float speed);

}  // namespace dino
