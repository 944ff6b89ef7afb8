/*
 * Copies a renderer's mesh, look and shadow settings into a draw item, with the object's matrix
 * and layer read afresh on each fill so that movement needs no notification.
 */
#include "engine/scene/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/render_registry.h"

namespace eng {

void MeshRenderer::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::meshes, live);
}

void MeshRenderer::fill(DrawItem& item) const {
  item.mesh = mesh_;
  item.world = transform().localToWorld();
  item.color = color_;
  item.texture = texture_;
  item.layer = gameObject().layer();
  item.castShadows = castShadows_;
  item.emissive = emissive_;
  item.fade = fade_;
}

}  // namespace eng
