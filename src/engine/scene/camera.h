#pragma once
// A camera component: the lens settings the renderer needs plus the conversions game code uses
// between the world, the viewport (0..1 across the camera's rectangle, bottom-left origin) and
// the screen (pixels of the window, bottom-left origin). The pose is the object's world pose;
// with identity rotation the camera looks along +Z. Aspect follows the current screen size of
// the world's render system (see screenSize).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/scene/live_list.h"

namespace eng {

class Camera final : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  bool orthographic() const { return lens_.orthographic; }
  void setOrthographic(bool orthographic) { lens_.orthographic = orthographic; }
  // Vertical field of view in degrees (perspective).
  float fieldOfView() const { return lens_.fieldOfView; }
  void setFieldOfView(float degrees) { lens_.fieldOfView = degrees; }
  // Half the view height in world units (orthographic).
  float orthographicSize() const { return lens_.orthographicSize; }
  void setOrthographicSize(float size) { lens_.orthographicSize = size; }
  float nearClipPlane() const { return lens_.nearClip; }
  void setNearClipPlane(float distance) { lens_.nearClip = distance; }
  float farClipPlane() const { return lens_.farClip; }
  void setFarClipPlane(float distance) { lens_.farClip = distance; }

  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask() const { return lens_.layerMask; }
  void setCullingMask(std::uint32_t mask) { lens_.layerMask = mask; }
  // Per layer: farther objects are not drawn; 0 means the far clip plane.
  const std::array<float, kLayerCount>& layerCullDistances() const {
    return lens_.layerCullDistances;
  }
  void setLayerCullDistances(const std::array<float, kLayerCount>& distances) {
    lens_.layerCullDistances = distances;
  }

  // The part of the window drawn into, in fractions of it.
  ViewportRect rect() const { return lens_.viewport; }
  void setRect(ViewportRect rect) { lens_.viewport = rect; }
  // Cameras draw in ascending depth: higher depths draw over lower ones.
  float depth() const { return lens_.depth; }
  void setDepth(float depth) { lens_.depth = depth; }
  ClearMode clearMode() const { return lens_.clear; }
  void setClearMode(ClearMode mode) { lens_.clear = mode; }
  vec4 backgroundColor() const { return lens_.clearColor; }
  void setBackgroundColor(vec4 color) { lens_.clearColor = color; }
  // Off for views such as the minimap that should stay clear at any height.
  bool fog() const { return lens_.fog; }
  void setFog(bool fog) { lens_.fog = fog; }
  // Off for views that should draw faded meshes solid, such as a map looking down on buildings
  // that the main view fades.
  bool showFades() const { return lens_.showFades; }
  void setShowFades(bool show) { lens_.showFades = show; }

  // ---- Shake: a jolt of the view that dies away. It moves only what the camera draws (and
  // what it converts), never its object's pose, so whatever places the camera (a follow rig,
  // a script) keeps its own transform and the shake never fights it. ----
  static constexpr float kShakeFade = 1.8f;   // shake lost per second of unscaled time
  static constexpr float kShakeShift = 0.5f;  // units across the view at full shake
  static constexpr float kShakeRoll = 2.0f;   // degrees of roll at full shake
  // Adds a jolt of `strength` (0..1); jolts add up to full shake at most.
  void shake(float strength);
  // What is left of the shake now, 0..1.
  float shakeAmount() const;

  // This frame's view: the lens with the object's world pose, shaken.
  CameraView view() const;
  // The camera's rectangle in pixels of the current screen.
  PixelRect pixelRect() const;
  int pixelWidth() const { return pixelRect().width; }
  int pixelHeight() const { return pixelRect().height; }
  // Width over height of the camera's rectangle.
  float aspect() const;

  // x, y across the camera's rectangle in 0..1; z the distance in front of the camera.
  vec3 worldToViewportPoint(vec3 world) const;
  // Screen pixels (bottom-left origin); z as above.
  vec3 worldToScreenPoint(vec3 world) const;
  // The world point at viewport x, y and `viewport.z` units in front of the camera.
  vec3 viewportToWorldPoint(vec3 viewport) const;
  vec3 screenToWorldPoint(vec3 screen) const;
  // The ray from the near plane through a screen pixel or a viewport point.
  Ray screenPointToRay(vec2 screen) const;
  Ray viewportPointToRay(vec2 viewport) const;

  std::string typeName() const override { return "Camera"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  glm::ivec2 screen() const;

  CameraView lens_;
  Enlisted<Camera> enlisted_;
  float shake_ = 0;        // at shakeSince_
  double shakeSince_ = 0;  // unscaled seconds
};

// The main camera: the first live (enabled, object active) camera, in scene order, whose
// object is tagged "MainCamera". Null when there is none.
Camera* mainCamera(World& world);
Camera* mainCamera();  // of the current world
// Every live camera, in scene order.
std::vector<Camera*> allCameras(World& world);

}  // namespace eng
