#pragma once
// A camera as the renderer sees it for one frame, and the projection maths that the camera
// component and picking share with the renderer. Left-handed: with identity rotation a camera
// looks along +Z, X right, Y up. Viewport rectangles are fractions of the window with the origin
// at the bottom left; screen points are pixels with the origin at the bottom left too.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/layers.h"

namespace eng {

struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;  // fractions of the window
};

enum class ClearMode {
  Sky,        // the sky gradient (and colour buffer cleared)
  Color,      // solid clear colour
  DepthOnly,  // keep what cameras below drew, clear depth
  Nothing,
};

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  ViewportRect viewport;
  float depth = 0.0f;  // lower draws first
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool fog = true;        // off for views like a minimap that should stay clear at any height
  bool showFades = true;  // off: faded meshes (DrawItem::fade) are drawn solid, as for a map
  std::uint32_t layerMask = kAllLayers;
  // Per layer: items farther than this are not drawn; 0 means the far clip plane.
  std::array<float, kLayerCount> layerCullDistances{};
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // bottom-left origin
};

// The viewport in pixels of a `width` x `height` target.
PixelRect viewportPixels(const CameraView& camera, int width, int height);
glm::mat4 viewMatrix(const CameraView& camera);
glm::mat4 projectionMatrix(const CameraView& camera, float aspect);
glm::vec3 cameraForward(const CameraView& camera);
// What a distance from this camera counts as for choosing a mesh's stand-in (Mesh::lod): more
// for a wide or short view, in which things look smaller. 0 for orthographic views, which show
// everything at one size (see orthographicLodDistance).
float lodScale(const CameraView& camera, int viewportHeight);
// The distance at which everything in an orthographic view counts for choosing stand-ins: where
// the reference view (60 degrees, 720 pixels tall) shows things at the size this one does. 0 for
// perspective views.
float orthographicLodDistance(const CameraView& camera, int viewportHeight);

// World point to viewport coordinates: x, y in 0..1 across the viewport, z the distance along
// the view direction (negative behind the camera).
glm::vec3 worldToViewport(const CameraView& camera, float aspect, glm::vec3 world);
// World point to screen pixels (bottom-left origin) of a `width` x `height` target; z as above.
glm::vec3 worldToScreen(const CameraView& camera, int width, int height, glm::vec3 world);

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};
// The ray from the near plane through a screen pixel (bottom-left origin).
Ray screenPointToRay(const CameraView& camera, int width, int height, glm::vec2 screen);

}  // namespace eng
