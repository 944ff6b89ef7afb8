#include "dino/hurt_feedback.h"

#include <algorithm>
#include <cmath>

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "dino/hit_feedback.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace {

constexpr float kHazardSeconds = 0.6f;  // a noted blast explains damage this soon after it
constexpr float kHurtShake = 0.35f;
// Where the hint sits: on an ellipse about a point a little above the middle, in fractions of
// the canvas, so that it stays above the mission panel along the bottom.
constexpr eng::vec2 kRimCentre{0.5f, 0.56f};
constexpr eng::vec2 kRim{0.4f, 0.32f};
// Full for a moment, then fading: a hurt that flashes by unseen is no warning.
constexpr float kFlashHold = 0.35f;
const char* const kThreatTags[] = {"Soldier", "militarytanker", "Enemy"};

}  // namespace

void HurtFeedback::describe(eng::ClassInfo<HurtFeedback>& c) {
  c.name("HurtFeedback")
      .field("Vignette", &HurtFeedback::Vignette)
      .field("Hint", &HurtFeedback::Hint)
      .field("aimed", &HurtFeedback::aimed_)
      .field("Cry", &HurtFeedback::Cry)
      .field("FlashSeconds", &HurtFeedback::FlashSeconds)
      .field("ThreatReach", &HurtFeedback::ThreatReach)
      .instance("myScript", &myScript);
}

void HurtFeedback::onCreate() {
  myScript = *this;
}

void HurtFeedback::onFirstFrame() {
  show(0);
}

void HurtFeedback::NoteHazard(eng::vec3 where) {
  hazard_ = where;
  hazardAt_ = eng::time().unscaledTime();
}

void HurtFeedback::onFrame() {
  const DinoController* dino = DinoController::myScript.get();
  const Dino_Obj* record = dino ? dino->MainDino_player.get() : nullptr;
  if (record) {
    const float health = record->DinoHealth;
    if (lastHealth_ >= 0 && health < lastHealth_) hurt(lastHealth_ - health);
    lastHealth_ = health;
  }
  if (flash_ <= 0) return;
  // Unscaled: a hold after the hit or a pause does not freeze the flash on screen.
  flash_ = std::max(0.0f, flash_ - eng::time().unscaledDelta() / FlashSeconds);
  show(flash_);
}

void HurtFeedback::hurt(float amount) {
  flash_ = std::clamp(0.55f + amount / 60, 0.0f, 1.0f) + kFlashHold;
  if (eng::AudioSource* cry = Cry.get()) cry->play();
  if (HitFeedback* feedback = HitFeedback::myScript.get()) feedback->Shake(kHurtShake);
  eng::vec3 from;
  if (threatPosition(from)) {
    pointAt(from);
  } else {
    aimed_ = false;
  }
  show(flash_);
}

bool HurtFeedback::threatPosition(eng::vec3& where) const {
  if (eng::time().unscaledTime() - hazardAt_ < kHazardSeconds) {
    where = hazard_;
    return true;
  }
  const eng::vec3 at = DinoController::myScript->transform().position();
  float nearest = ThreatReach;
  bool found = false;
  for (const char* tag : kThreatTags) {
    for (const eng::GameObject* threat : eng::findAllWithTag(world(), tag)) {
      const float away = glm::distance(threat->transform().position(), at);
      if (away < nearest) {
        nearest = away;
        where = threat->transform().position();
        found = true;
      }
    }
  }
  return found;
}

// The danger's direction on the ground seen from the camera: ahead of the view points up, behind
// it down, to the right right.
void HurtFeedback::pointAt(eng::vec3 where) {
  eng::ui::Image* hint = Hint.get();
  const eng::Camera* camera = eng::mainCamera(world());
  if (!hint || !camera || Arrows.size() < 8) return;
  const eng::Transform& eye = camera->transform();
  const eng::vec3 away = where - DinoController::myScript->transform().position();
  eng::vec2 toward{glm::dot(away, eye.right()), glm::dot(away, eye.forward())};
  if (glm::length(toward) < 1e-3f) toward = {0, 1};
  toward = glm::normalize(toward);
  const float turn = std::atan2(toward.y, toward.x);
  const int octant = static_cast<int>(std::lround(turn / (3.14159265f / 4))) & 7;
  hint->setSprite(Arrows[static_cast<std::size_t>(octant)]);
  eng::ui::Element& place = eng::ui::element(hint->gameObject());
  place.setAnchor(kRimCentre + toward * kRim);
  place.setAnchoredPosition({0, 0});
  aimed_ = true;
}

void HurtFeedback::show(float flash) const {
  const float alpha = std::min(flash, 1.0f);
  if (eng::ui::Image* vignette = Vignette.get()) {
    vignette->setAlpha(alpha);
    vignette->gameObject().setActive(alpha > 0);
  }
  if (eng::ui::Image* hint = Hint.get()) {
    hint->setAlpha(alpha);
    hint->gameObject().setActive(alpha > 0 && aimed_);
  }
}
