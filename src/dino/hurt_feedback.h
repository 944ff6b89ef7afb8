#pragma once
// When the dinosaur loses health, the player feels it: the screen's edges flash red, the
// dinosaur cries out, the view jolts, and a marker at the screen's edge points toward what hurt
// it (the blast that was just noted, else the nearest opponent). Health is watched every frame,
// so every kind of damage shows, whoever dealt it. One per game scene, published as `myScript`.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "engine/render/texture.h"

namespace eng {
class AudioSource;
namespace ui {
class Image;
}  // namespace ui
}  // namespace eng

class HurtFeedback : public eng::Behaviour {
 public:
  static inline eng::Static<eng::Ref<HurtFeedback>> myScript;

  eng::Ref<eng::ui::Image> Vignette;    // over the whole screen, red toward the edges
  eng::Ref<eng::ui::Image> Hint;        // an arrow placed on the screen's rim
  std::vector<eng::TextureRef> Arrows;  // eight, counter-clockwise from pointing right
  eng::Ref<eng::AudioSource> Cry;
  float FlashSeconds = 0.7f;
  float ThreatReach = 160;  // opponents farther than this are not pointed at

  static void describe(eng::ClassInfo<HurtFeedback>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // A blast at `where` that may hurt the dinosaur this moment; the hint points there.
  static void NoteHazard(eng::vec3 where);

  // Above 1 the flash holds at full; it fades from 1 to 0 over FlashSeconds.
  float flash() const { return flash_; }
  bool aimed() const { return aimed_; }

 private:
  void hurt(float amount);
  bool threatPosition(eng::vec3& where) const;
  void pointAt(eng::vec3 where);
  void show(float flash) const;

  float lastHealth_ = -1;
  bool aimed_ = false;
  float flash_ = 0;
  static inline eng::vec3 hazard_{0};
  static inline eng::Static<double> hazardAt_{-1e9};
};
