#pragma once
// A textured quad at the object's position: camera-facing by default (markers, glows), or lying
// in the object's local XY plane when billboard is off (map icons laid flat). Its size is scaled
// by the object's world scale.

#include "engine/core/component.h"
#include "engine/core/fadeable.h"
#include "engine/core/math.h"
#include "engine/render/frame_data.h"
#include "engine/scene/live_list.h"

namespace eng {

class SpriteRenderer final : public Component, public Fadeable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(TextureRef texture, vec2 size = vec2(1))
      : texture_(std::move(texture)), size_(size) {}
  SpriteRenderer(const SpriteRenderer&) = default;

  // None draws a soft round dot.
  const TextureRef& texture() const { return texture_; }
  void setTexture(TextureRef texture) { texture_ = std::move(texture); }
  vec4 color() const { return color_; }
  void setColor(vec4 color) { color_ = color; }
  // Fade tweens drive the colour's alpha.
  float alpha() const override { return color_.a; }
  void setAlpha(float alpha) override { color_.a = alpha; }
  // World units before the object's scale.
  vec2 size() const { return size_; }
  void setSize(vec2 size) { size_ = size; }
  bool billboard() const { return billboard_; }
  void setBillboard(bool billboard) { billboard_ = billboard; }
  // u0, v0, u1, v1 of the texture, v from the top row.
  vec4 uvRect() const { return uvRect_; }
  void setUvRect(vec4 rect) { uvRect_ = rect; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }

  void fill(WorldSprite& sprite) const;

  std::string typeName() const override { return "SpriteRenderer"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  TextureRef texture_;
  vec4 color_{1};
  vec2 size_{1};
  bool billboard_ = true;
  vec4 uvRect_{0, 0, 1, 1};
  bool flipX_ = false;
  Enlisted<SpriteRenderer> enlisted_;
};

}  // namespace eng
