/*
 * Fits an orthographic light box around the slice of a camera's view that shows shadows, picks the
 * items whose shadows can land there and draws their depth into one texture. The constructor makes
 * the texture, framebuffer and shader once; a render call then derives the light matrix, culls
 * against two frusta, draws, and returns a ShadowState. The texture in that state belongs to the
 * pass and is overwritten by the next render call.
 */
#include "engine/render/gl/shadow_pass.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/culling.h"
#include "engine/render/gl/shaders.h"

namespace eng::gl {
namespace {

// Casters up to this far behind the fitted sphere (toward the sun) still throw shadows into it.
constexpr float kCasterReach = 60.0f;

// Unprojects the eight corners of the clip cube and takes the sphere around their average. A
// sphere keeps its size while the camera turns, where a tight box would grow and shrink and make
// shadow edges crawl.
Sphere viewSlice(const CameraView& camera, float aspect, float distance) {
  CameraView slice = camera;
  // The slice stays at least 0.1 deep: a shadow distance of 0 with a near plane of 0.5 gives a far
  // plane of 0.6, not a projection that cannot be inverted.
  slice.farClip = std::max(camera.nearClip + 0.1f, std::min(camera.farClip, distance));
  const glm::mat4 inverse = glm::inverse(projectionMatrix(slice, aspect) * viewMatrix(slice));
  std::array<glm::vec3, 8> corners;
  glm::vec3 centre(0.0f);
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the sides: i = 5 gives x = 1, y = -1, z = 1.
    const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f,
                        1.0f);
    const glm::vec4 p = inverse * ndc;
    corners[static_cast<std::size_t>(i)] = glm::vec3(p) / p.w;
    centre += corners[static_cast<std::size_t>(i)];
  }
  centre /= 8.0f;
  float radius = 0.0f;
  for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
  // Rounding up absorbs small float noise in the radius (41.3 becomes 42), which would otherwise
  // change the texel size between frames.
  return {centre, std::ceil(radius)};
}

// The part of the view that shows shadows: up to the shadow distance.
Frustum shadedFrustum(const CameraView& camera, float aspect, float shadowDistance) {
  CameraView near = camera;
  near.farClip = std::max(camera.nearClip + 0.1f, std::min(camera.farClip, shadowDistance));
  return Frustum(projectionMatrix(near, aspect) * viewMatrix(near));
}

// How far a caster's shadow reaches along the sun: from its top down to the ground (y = 0), and
// at least its own size.
glm::vec3 shadowReach(const Sphere& caster, glm::vec3 sunDir) {
  // A level sun would make the length infinite, so the fall is at least 0.05. With sunDir.y =
  // -0.5, a caster centred at height 3 with radius 1 reaches (3 + 1) / 0.5 = 8 units.
  const float fall = std::max(-sunDir.y, 0.05f);
  const float length = std::max((caster.centre.y + caster.radius) / fall, caster.radius * 2.0f);
  return sunDir * std::min(length, kCasterReach * 4.0f);
}

}  // namespace

ShadowPass::ShadowPass(bool multiDraw, int size) : size_(size), drawer_(multiDraw) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // The framebuffer has depth only, so colour drawing and reading are switched off.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ready_ =
      complete && program_.build("shadow", shaders::kDepthOnlyVertex, shaders::kDepthOnlyFragment);
  if (!complete) logError("render: [shadows] the shadow map framebuffer is incomplete");
}

ShadowPass::~ShadowPass() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

ShadowState ShadowPass::render(const FrameData& frame, const CameraView& camera, float aspect,
                               int viewportHeight, MeshCache& meshes, TextureCache& textures,
                               RenderStats& stats) {
  ShadowState state;
  if (!ready_) return state;
  const glm::vec3 sunDir = glm::normalize(frame.sun.direction);
  const Sphere slice = viewSlice(camera, aspect, frame.shadowDistance);
  const float r = std::max(slice.radius, 1.0f);
  // lookAt breaks down when up is parallel to the view direction, so a near-vertical sun takes z
  // as up.
  const glm::vec3 up = std::abs(sunDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 eye = slice.centre - sunDir * (r + kCasterReach);
  const glm::mat4 view = glm::lookAtLH(eye, slice.centre, up);
  // With r = 40 the eye is 100 units before the centre and the far plane at 140, so the sphere
  // fills depths 60 to 140 and the first 60 hold casters outside it.
  glm::mat4 projection = glm::orthoLH_NO(-r, r, -r, r, 0.0f, 2.0f * r + kCasterReach);
  // Snap the world origin to a texel so the map's grid stays fixed in the world.
  const glm::mat4 unsnapped = projection * view;
  const float half = static_cast<float>(size_) * 0.5f;
  // One clip unit is half the map's texels. At size 2048, an origin at x = 0.3 lies at texel
  // 307.2, so the projection shifts by -0.2 / 1024.
  const glm::vec4 origin = unsnapped * glm::vec4(0, 0, 0, 1);
  const glm::vec2 texelPos = glm::vec2(origin) * half;
  const glm::vec2 offset = (glm::round(texelPos) - texelPos) / half;
  projection[3][0] += offset.x;
  projection[3][1] += offset.y;
  state.lightViewProj = projection * view;

  const Frustum frustum(state.lightViewProj);
  const Frustum shaded = shadedFrustum(camera, aspect, frame.shadowDistance);
  std::vector<std::uint32_t> casters;
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    if (!item.castShadows || !item.mesh || item.mesh->indices.empty() || item.color.a < 0.5f) {
      continue;
    }
    if (!layerVisible(camera, item.layer, 0.0f)) continue;
    const Sphere sphere = worldSphere(item);
    if (!frustum.intersects(sphere)) continue;
    // Only casters whose shadow can fall where the view shows shadows.
    if (!shaded.intersectsSwept(sphere, shadowReach(sphere, sunDir))) continue;
    casters.push_back(static_cast<std::uint32_t>(i));
  }
  stats.shadowCasters = static_cast<int>(casters.size());

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  // Clearing depth obeys the depth mask and the scissor test, so both are set before it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  program_.use();
  program_.set("uViewProj", state.lightViewProj);
  // Casters take the stand-ins the view shows them with, so shadows match what casts them, and
  // big meshes cast from their runs inside the light's box only.
  InstanceDrawer::View fromSun;
  fromSun.viewer = camera.position;
  fromSun.lodScale = lodScale(camera, viewportHeight);
  fromSun.frustum = &frustum;
  if (occlusion_) fromSun.sunDirection = sunDir;
  drawer_.prepare(frame.items, casters, true, fromSun, meshes, textures);
  RenderStats shadowStats;  // instances and batches count the camera passes only
  drawer_.draw(meshes, shadowStats);
  stats.drawCalls += shadowStats.drawCalls;
  stats.shadowTriangles = shadowStats.triangles;
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The viewport stays at the map's size, so the caller must bind its own target and set its
  // viewport before drawing on.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  state.enabled = true;
  state.texture = depth_;
  state.texel = 1.0f / static_cast<float>(size_);
  // The box is 2r wide: r = 40 over 2048 texels gives about 0.039 units per texel and a bias of
  // about 0.059.
  const float worldTexel = 2.0f * r / static_cast<float>(size_);
  state.normalBias = worldTexel * 1.5f;
  state.fadeEnd = std::min(frame.shadowDistance, camera.farClip);
  state.fadeStart = state.fadeEnd * 0.8f;
  return state;
}

}  // namespace eng::gl
