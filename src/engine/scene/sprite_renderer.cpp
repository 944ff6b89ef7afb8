/*
 * Joins the registry's sprite list while live and fills one frame sprite from the transform and
 * its own settings.
 */
#include "engine/scene/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/render_registry.h"

namespace eng {

void SpriteRenderer::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::sprites, live);
}

void SpriteRenderer::fill(WorldSprite& sprite) const {
  const Transform& t = transform();
  const vec3 scale = t.lossyScale();
  sprite.position = t.position();
  // A mirrored scale of -2 sizes the quad like 2.
  sprite.size = size_ * vec2(std::abs(scale.x), std::abs(scale.y));
  sprite.rotation = 0;
  sprite.color = color_;
  sprite.texture = texture_;
  // Swapping u0 and u1 mirrors the picture: (0, 0, 1, 1) becomes (1, 0, 0, 1).
  sprite.uvRect = flipX_ ? vec4(uvRect_.z, uvRect_.y, uvRect_.x, uvRect_.w) : uvRect_;
  sprite.billboard = billboard_;
  sprite.orientation = t.rotation();
  sprite.layer = gameObject().layer();
}

}  // namespace eng
