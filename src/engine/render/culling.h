#pragma once
// Which draw items a camera sees: layer mask, per-layer cull distance and view frustum, tested
// on each item's bounding sphere.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_data.h"

namespace eng {

struct Sphere {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

class Frustum {
 public:
  // Planes of a GL-style clip space (-w..w on every axis) of `viewProjection`.
  explicit Frustum(const glm::mat4& viewProjection);
  bool intersects(const Sphere& sphere) const;
  // Whether the sphere touches the frustum anywhere on its way from where it is to `sweep`
  // farther on (the shadow a caster throws).
  bool intersectsSwept(const Sphere& sphere, glm::vec3 sweep) const;

 private:
  std::array<glm::vec4, 6> planes_;
};

// The sphere around `bounds` placed by `world`.
Sphere placedSphere(const Bounds& bounds, const glm::mat4& world);
// How much `transform` stretches its most stretched axis.
float largestAxisScale(const glm::mat4& transform);
// The mesh bounds' sphere placed by the item's world matrix.
Sphere worldSphere(const DrawItem& item);

// Indices of the items `camera` draws, in item order. `aspect` is the viewport's. Items wholly
// farther than `hiddenBeyond` (when above 0) are left out too.
std::vector<std::uint32_t> visibleItems(const std::vector<DrawItem>& items,
                                        const CameraView& camera, float aspect,
                                        float hiddenBeyond = 0.0f);
// Past the fog's end everything is drawn in the fog colour; where that is also the colour
// behind it (the sky's horizon, or the camera's clear colour) nothing there can be seen. The
// distance from which that holds, or 0 when it does not.
float fogHidesBeyond(const FrameData& frame, const CameraView& camera);
// Whether `layer` is drawn at `distance` by `camera` (mask and cull distance only).
bool layerVisible(const CameraView& camera, int layer, float distance);

}  // namespace eng
