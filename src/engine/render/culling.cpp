/*
 * Tests draw items against a camera by their bounding spheres in world space. visibleItems builds
 * the frustum from the camera's matrices and tries layer and distance before the six planes. The
 * plane tests lean towards keeping: a sphere just outside a corner may pass, since it is dropped
 * only when wholly behind one plane. fogHidesBeyond gives a distance that fits visibleItems'
 * hiddenBeyond, with 0 meaning no limit in both.
 */
#include "engine/render/culling.h"

#include <algorithm>
#include <cmath>

namespace eng {

Frustum::Frustum(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m as columns
  // A clip-space limit such as -w <= x becomes row 3 + row 0 >= 0, so every plane's normal points
  // into the frustum.
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Dividing all four parts by the normal's length makes the plane tests yield world distances,
  // which can be compared with a radius.
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const Sphere& sphere) const {
  for (const glm::vec4& p : planes_) {
    if (glm::dot(glm::vec3(p), sphere.centre) + p.w < -sphere.radius) return false;
  }
  return true;
}

bool Frustum::intersectsSwept(const Sphere& sphere, glm::vec3 sweep) const {
  const glm::vec3 end = sphere.centre + sweep;
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // Distance to a plane changes linearly along the sweep, so the larger of the two ends is the
    // greatest on the whole path.
    if (std::max(glm::dot(n, sphere.centre), glm::dot(n, end)) + p.w < -sphere.radius) return false;
  }
  return true;
}

float largestAxisScale(const glm::mat4& transform) {
  const glm::mat3 m(transform);
  return std::sqrt(std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])}));
}

Sphere placedSphere(const Bounds& bounds, const glm::mat4& world) {
  return {glm::vec3(world * glm::vec4(bounds.centre(), 1.0f)),
          bounds.radius() * largestAxisScale(world)};
}

Sphere worldSphere(const DrawItem& item) {
  return placedSphere(item.mesh->bounds, item.world);
}

bool layerVisible(const CameraView& camera, int layer, float distance) {
  // Must come before the shift and the array lookup, which both need a layer in range.
  if (layer < 0 || layer >= kLayerCount) return false;
  if ((camera.layerMask & (1u << layer)) == 0) return false;
  const float cull = camera.layerCullDistances[static_cast<std::size_t>(layer)];
  return cull <= 0.0f || distance <= cull;
}

float fogHidesBeyond(const FrameData& frame, const CameraView& camera) {
  const Fog& fog = frame.fog;
  if (!fog.enabled || !camera.fog || fog.end <= fog.start) return 0.0f;
  glm::vec3 behind;
  if (camera.clear == ClearMode::Sky) {
    behind = frame.sky.horizon;
  } else if (camera.clear == ClearMode::Color) {
    behind = glm::vec3(camera.clearColor);
  } else {
    return 0.0f;  // what lies behind is whatever another camera drew
  }
  const glm::vec3 difference = glm::abs(behind - fog.color);
  // The largest channel difference decides. With the default sky and fog the horizon equals the
  // fog colour, so this returns fog.end, 300.
  return std::max({difference.r, difference.g, difference.b}) < 0.02f ? fog.end : 0.0f;
}

std::vector<std::uint32_t> visibleItems(const std::vector<DrawItem>& items,
                                        const CameraView& camera, float aspect,
                                        float hiddenBeyond) {
  const Frustum frustum(projectionMatrix(camera, aspect) * viewMatrix(camera));
  std::vector<std::uint32_t> visible;
  visible.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.mesh || item.mesh->indices.empty()) continue;
    const Sphere sphere = worldSphere(item);
    const float distance = glm::distance(sphere.centre, camera.position);
    if (!layerVisible(camera, item.layer, distance)) continue;
    // Measured to the sphere's nearest point: with a limit of 300, a centre at 320 with radius 30
    // reaches in to 290 and stays.
    if (hiddenBeyond > 0.0f && distance - sphere.radius > hiddenBeyond) continue;
    if (!frustum.intersects(sphere)) continue;
    visible.push_back(static_cast<std::uint32_t>(i));
  }
  return visible;
}

}  // namespace eng
