/*
 * Turns a camera's settings into matrices, pixel rectangles and picking rays. Conversions to and
 * from the screen first find the viewport's pixel rectangle and take the aspect from it, then use
 * the same view and projection matrices, so a projected point and a ray cast back through it
 * agree. The two level-of-detail functions split by projection: each gives 0 for the kind of
 * camera the other handles. Nothing is kept between calls.
 */
#include "engine/render/camera_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

PixelRect viewportPixels(const CameraView& camera, int width, int height) {
  const ViewportRect& v = camera.viewport;
  const float x0 = std::clamp(v.x, 0.0f, 1.0f), y0 = std::clamp(v.y, 0.0f, 1.0f);
  const float x1 = std::clamp(v.x + v.width, 0.0f, 1.0f);
  const float y1 = std::clamp(v.y + v.height, 0.0f, 1.0f);
  const auto px = [](float f, int size) {
    return static_cast<int>(std::lround(f * static_cast<float>(size)));
  };
  PixelRect r;
  r.x = px(x0, width);
  r.y = px(y0, height);
  // The size is the difference of two rounded edges, so viewports sharing an edge meet without gap
  // or overlap: halves of a 1281 pixel window get 641 and 640.
  r.width = std::max(0, px(x1, width) - r.x);
  r.height = std::max(0, px(y1, height) - r.y);
  return r;
}

glm::mat4 viewMatrix(const CameraView& camera) {
  // The rotation is normalised because a quaternion that is not unit length would put a scale into
  // the matrix.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), camera.position) *
                          glm::mat4_cast(glm::normalize(camera.rotation));
  return glm::inverse(world);
}

glm::mat4 projectionMatrix(const CameraView& camera, float aspect) {
  aspect = aspect > 0.0f ? aspect : 1.0f;
  if (camera.orthographic) {
    const float h = camera.orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, camera.nearClip, camera.farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                               camera.farClip);
}

glm::vec3 cameraForward(const CameraView& camera) {
  return glm::normalize(camera.rotation) * glm::vec3(0, 0, 1);
}

glm::vec3 worldToViewport(const CameraView& camera, float aspect, glm::vec3 world) {
  const glm::vec4 view = viewMatrix(camera) * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix(camera, aspect) * view;
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 worldToScreen(const CameraView& camera, int width, int height, glm::vec3 world) {
  const PixelRect r = viewportPixels(camera, width, height);
  const float aspect =
      r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
  const glm::vec3 v = worldToViewport(camera, aspect, world);
  return {static_cast<float>(r.x) + v.x * static_cast<float>(r.width),
          static_cast<float>(r.y) + v.y * static_cast<float>(r.height), v.z};
}

Ray screenPointToRay(const CameraView& camera, int width, int height, glm::vec2 screen) {
  const PixelRect r = viewportPixels(camera, width, height);
  const float aspect =
      r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
  // Window pixels to -1..1 across the viewport: x 600 in one that starts at 0 and is 800 wide
  // gives 0.5. An empty viewport divides by 1 instead of 0.
  const glm::vec2 ndc((screen.x - static_cast<float>(r.x)) / std::max(1, r.width) * 2.0f - 1.0f,
                      (screen.y - static_cast<float>(r.y)) / std::max(1, r.height) * 2.0f - 1.0f);
  const glm::mat4 inverse = glm::inverse(projectionMatrix(camera, aspect) * viewMatrix(camera));
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // Undoing a perspective projection leaves w different from 1, so both points are divided before
  // they are subtracted.
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

namespace {

// The reference view's half height per pixel at unit distance: 60 degrees over 720 pixels.
float referenceSpread() {
  return std::tan(glm::radians(30.0f)) / 720.0f;
}

}  // namespace

float lodScale(const CameraView& camera, int viewportHeight) {
  if (camera.orthographic || viewportHeight <= 0) return 0.0f;
  // A 60 degree view 720 pixels tall gives 1; at 360 pixels tall it gives 2, so distances count
  // double.
  return std::tan(glm::radians(camera.fieldOfView * 0.5f)) / static_cast<float>(viewportHeight) /
         referenceSpread();
}

float orthographicLodDistance(const CameraView& camera, int viewportHeight) {
  if (!camera.orthographic || viewportHeight <= 0) return 0.0f;
  // Half height 5 gives 5 / tan(30 degrees), about 8.66, at 720 pixels tall.
  return camera.orthographicSize / static_cast<float>(viewportHeight) / referenceSpread();
}

}  // namespace eng
