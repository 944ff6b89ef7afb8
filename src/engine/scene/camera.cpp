/*
 * Combines the lens with the object's pose into a view and converts points and rays between world,
 * viewport and screen. Nothing is cached: pose, shake and screen size are read again on each call.
 * Shake is stored as an amount and a start time, and its decay is worked out on reading, so no
 * per-frame update is needed. The lookups at the end search the registry's live cameras and use
 * sequence numbers to recover scene order.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/scene/render_registry.h"
#include "engine/scene/scene_render_system.h"

namespace eng {

void Camera::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::cameras, live);
}

glm::ivec2 Camera::screen() const {
  return screenSize(world());
}

void Camera::shake(float strength) {
  // Builds on what is left, so the stored value must be read before the time is reset: 0.5 shaken
  // 0.1 s ago has faded to 0.32, and a jolt of 0.4 makes it 0.72. Negative strength adds nothing.
  shake_ = std::clamp(shakeAmount() + std::max(strength, 0.0f), 0.0f, 1.0f);
  shakeSince_ = eng::timeOf(world()).unscaledTime();
}

float Camera::shakeAmount() const {
  if (shake_ <= 0) return 0;
  const double since = eng::timeOf(world()).unscaledTime() - shakeSince_;
  return std::max(0.0f, shake_ - kShakeFade * static_cast<float>(since));
}

CameraView Camera::view() const {
  CameraView view = lens_;
  view.position = transform().position();
  view.rotation = transform().rotation();
  const float amount = shakeAmount();
  if (amount > 0) {
    // Squared, so small jolts stay gentle; a few unrelated sines read as a rattle, and depend
    // only on the clock, so screenshots repeat.
    const float jolt = amount * amount;
    const auto t = static_cast<float>(eng::timeOf(world()).unscaledTime());
    const vec3 shift{std::sin(t * 47.0f) + 0.5f * std::sin(t * 83.0f),
                     std::sin(t * 59.0f + 1.3f) + 0.5f * std::sin(t * 97.0f), 0};
    // Each axis sums to at most 1.5, so dividing by it keeps the shift within kShakeShift: half
    // shake gives a jolt of 0.25 and at most 0.125 units. The shift uses the rotation before the
    // roll is added.
    view.position += view.rotation * (shift * (kShakeShift * jolt / 1.5f));
    const float roll = kShakeRoll * jolt * std::sin(t * 41.0f + 0.7f);
    view.rotation = view.rotation * glm::angleAxis(glm::radians(roll), vec3(0, 0, 1));
  }
  return view;
}

PixelRect Camera::pixelRect() const {
  const glm::ivec2 size = screen();
  return viewportPixels(lens_, size.x, size.y);
}

float Camera::aspect() const {
  const PixelRect r = pixelRect();
  return r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

vec3 Camera::worldToViewportPoint(vec3 world) const {
  return worldToViewport(view(), aspect(), world);
}

vec3 Camera::worldToScreenPoint(vec3 world) const {
  const glm::ivec2 size = screen();
  return worldToScreen(view(), size.x, size.y, world);
}

Ray Camera::screenPointToRay(vec2 screen) const {
  const glm::ivec2 size = this->screen();
  return eng::screenPointToRay(view(), size.x, size.y, screen);
}

Ray Camera::viewportPointToRay(vec2 viewport) const {
  const PixelRect r = pixelRect();
  return screenPointToRay(vec2(r.x, r.y) + viewport * vec2(r.width, r.height));
}

vec3 Camera::viewportToWorldPoint(vec3 viewport) const {
  // Walk the pixel's ray until it is `viewport.z` in front of the camera: this holds for both
  // projections, since the ray starts on the near plane.
  const Ray ray = viewportPointToRay(vec2(viewport));
  const vec3 forward = transform().forward();
  const float along = glm::dot(ray.direction, forward);
  const float start = glm::dot(ray.origin - transform().position(), forward);
  // Distance still to cover, divided by how much of each step goes forward: depth 10 from a near
  // plane at 0.3 with along 0.8 gives 12.125. A ray almost square to forward stays at its origin.
  const float t = std::abs(along) > 1e-6f ? (viewport.z - start) / along : 0.0f;
  return ray.origin + ray.direction * t;
}

vec3 Camera::screenToWorldPoint(vec3 screen) const {
  const PixelRect r = pixelRect();
  // An empty rectangle divides by 1 instead of 0.
  const vec2 viewport =
      (vec2(screen) - vec2(r.x, r.y)) / vec2(std::max(1, r.width), std::max(1, r.height));
  return viewportToWorldPoint(vec3(viewport, screen.z));
}

Camera* mainCamera(World& world) {
  Camera* found = nullptr;
  for (Camera* camera : renderRegistry(world).cameras.items()) {
    if (!camera->gameObject().compareTag("MainCamera")) continue;
    if (!found || camera->gameObject().sequence() < found->gameObject().sequence()) {
      found = camera;
    }
  }
  return found;
}

Camera* mainCamera() {
  return mainCamera(eng::world());
}

std::vector<Camera*> allCameras(World& world) {
  // Sorts a copy, because each component remembers its slot in the registry's own list.
  std::vector<Camera*> cameras = renderRegistry(world).cameras.items();
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return a->gameObject().sequence() < b->gameObject().sequence();
  });
  return cameras;
}

}  // namespace eng
