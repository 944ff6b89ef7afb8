#pragma once
// Draws a shared mesh with its object's world matrix and layer. Many renderers share one mesh
// (every hydrant, every tree), which lets the renderer draw them in one instanced batch; the
// per-renderer colour tints the mesh's vertex colours.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/frame_data.h"
#include "engine/scene/live_list.h"

namespace eng {

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshRef mesh, vec4 color = vec4(1))
      : mesh_(std::move(mesh)), color_(color) {}
  MeshRenderer(const MeshRenderer&) = default;

  const MeshRef& mesh() const { return mesh_; }
  void setMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
  // Multiplies the vertex colours; alpha below 1 draws blended.
  vec4 color() const { return color_; }
  void setColor(vec4 color) { color_ = color; }
  const TextureRef& texture() const { return texture_; }
  void setTexture(TextureRef texture) { texture_ = std::move(texture); }
  bool castShadows() const { return castShadows_; }
  void setCastShadows(bool cast) { castShadows_ = cast; }
  // 0 lit by the sun and ambient, 1 full colour regardless of light.
  float emissive() const { return emissive_; }
  void setEmissive(float emissive) { emissive_ = emissive; }
  // 0 solid .. 1 gone: drops that share of its pixels in a screen-door pattern (see DrawItem).
  float fade() const { return fade_; }
  void setFade(float fade) { fade_ = fade < 0 ? 0 : (fade > 1 ? 1 : fade); }

  // This frame's draw: the mesh at the object's world matrix, on its layer.
  void fill(DrawItem& item) const;

  std::string typeName() const override { return "MeshRenderer"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  MeshRef mesh_;
  vec4 color_{1};
  TextureRef texture_;
  bool castShadows_ = true;
  float emissive_ = 0;
  float fade_ = 0;
  Enlisted<MeshRenderer> enlisted_;
};

}  // namespace eng
