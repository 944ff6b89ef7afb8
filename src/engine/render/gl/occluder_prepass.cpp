#include "engine/render/gl/occluder_prepass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"
#include "engine/render/mesh_builder.h"

namespace eng::gl {
namespace {

constexpr float kSlopeOffset = 2.0f;
constexpr float kDepthSteps = 8.0f;

}  // namespace

OccluderPrepass::OccluderPrepass(bool multiDraw)
    : cube_(MeshBuilder().box(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f)).build()),
      drawer_(multiDraw) {
  ready_ = program_.build("occluder boxes", shaders::kDepthOnlyVertex, shaders::kDepthOnlyFragment);
}

void OccluderPrepass::draw(const FrameData& frame, const std::vector<std::uint32_t>& opaque,
                           const glm::mat4& viewProj, glm::vec3 eye, MeshCache& meshes,
                           TextureCache& textures, RenderStats& stats) {
  if (!ready_) return;
  boxes_.clear();
  for (const std::uint32_t i : opaque) {
    const DrawItem& item = frame.items[i];
    if (!item.mesh->occluder) continue;
    const Bounds& box = *item.mesh->occluder;
    DrawItem& drawn = boxes_.emplace_back();
    drawn.mesh = cube_;
    drawn.world =
        item.world * glm::scale(glm::translate(glm::mat4(1.0f), box.centre()), box.max - box.min);
  }
  if (boxes_.empty()) return;
  all_.resize(boxes_.size());
  for (std::size_t i = 0; i < all_.size(); ++i) all_[i] = static_cast<std::uint32_t>(i);
  InstanceDrawer::View view;
  view.viewer = eye;
  drawer_.prepare(boxes_, all_, true, view, meshes, textures);
  program_.use();
  program_.set("uViewProj", viewProj);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Far off, the inset is less than the depth buffer can tell from rounding: pushed back a few
  // steps of depth more (and more on faces seen edge-on), a box never wins over the wall in front.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeOffset, kDepthSteps);
  RenderStats boxStats;  // the view's figures count what it shows
  drawer_.draw(meshes, boxStats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  stats.drawCalls += boxStats.drawCalls;
  stats.occluderBoxes += boxStats.instances;
}

}  // namespace eng::gl
