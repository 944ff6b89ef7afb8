#pragma once
// A scene's light and atmosphere: the sun, ambient light, fog, sky and shadow reach. Content
// puts one SceneLighting on an object of each scene; the first live one in scene order is used,
// and without one the render system's defaults apply.

#include "engine/core/component.h"
#include "engine/render/frame_data.h"
#include "engine/scene/live_list.h"

namespace eng {

struct LightingSettings {
  Sun sun;
  glm::vec3 ambientSky{0.45f, 0.50f, 0.58f};
  glm::vec3 ambientGround{0.30f, 0.28f, 0.25f};
  Fog fog;
  Sky sky;
  float shadowDistance = 80.0f;

  void applyTo(FrameData& frame) const;
};

class SceneLighting final : public Component {
 public:
  SceneLighting() = default;
  explicit SceneLighting(const LightingSettings& settings) : settings_(settings) {}
  SceneLighting(const SceneLighting&) = default;

  LightingSettings& settings() { return settings_; }
  const LightingSettings& settings() const { return settings_; }

  std::string typeName() const override { return "SceneLighting"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  LightingSettings settings_;
  Enlisted<SceneLighting> enlisted_;
};

}  // namespace eng
