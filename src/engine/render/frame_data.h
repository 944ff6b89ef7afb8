#pragma once
// Everything the renderer draws in one frame, as plain data: the scene fills it each frame and the
// renderer never looks back into the scene. Colours are RGBA in 0..1 as authored (gamma space, no
// conversion), positions are world units, left-handed (X right, Y up, Z forward).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera_view.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw.h"

namespace eng {

struct Sun {
  glm::vec3 direction{0.35f, -0.8f, 0.45f};  // the way the light travels
  glm::vec3 color{1.0f, 0.95f, 0.85f};
  float intensity = 0.85f;
};

struct Fog {
  bool enabled = true;
  glm::vec3 color{0.72f, 0.80f, 0.88f};
  float start = 60.0f;  // linear fog, distances from the camera
  float end = 300.0f;
};

struct Sky {
  glm::vec3 zenith{0.26f, 0.48f, 0.80f};
  glm::vec3 horizon{0.72f, 0.80f, 0.88f};
  glm::vec3 ground{0.36f, 0.38f, 0.40f};
  bool sunDisc = true;
};

struct DrawItem {
  MeshRef mesh;
  glm::mat4 world{1.0f};
  glm::vec4 color{1.0f};  // multiplies the vertex colours; alpha < 1 draws blended
  TextureRef texture;     // optional, sampled with the mesh's UVs
  int layer = 0;          // 0..31
  bool castShadows = true;
  float emissive = 0.0f;  // 0 lit, 1 full colour regardless of light
  // 0 solid .. 1 gone: the share of its pixels left out in a fine screen-door pattern, in the
  // cameras that show fades. It stays opaque (depth-tested and sorted like any solid mesh), so a
  // faded building needs no blending and still casts its shadow.
  float fade = 0.0f;
};

struct LineStrip {
  std::vector<glm::vec3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};
  bool loop = false;
  int layer = 0;
};

// A camera-facing quad in the world (or one lying in a fixed plane when `billboard` is off).
struct WorldSprite {
  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f};
  float rotation = 0.0f;  // degrees, around the view axis
  glm::vec4 color{1.0f};
  TextureRef texture;                        // none: a soft round dot
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 (v from the top row)
  bool billboard = true;
  glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};  // when not a billboard: quad in local XY
  int layer = 0;
};

// A burst of particles thrown from one point; the renderer simulates it from the seed and age, so
// the scene only keeps the burst alive until `lifetime` has passed.
struct ParticleBurst {
  glm::vec3 origin{0.0f};
  std::uint32_t seed = 1;
  int count = 24;
  float age = 0.0f;          // seconds since the burst
  float lifetime = 1.0f;     // seconds each particle lives
  float speed = 6.0f;        // initial speed, units per second
  float speedJitter = 0.5f;  // fraction of the speed that varies per particle
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float spread = 180.0f;  // cone half angle in degrees around `direction`
  float gravity = 9.81f;  // downward acceleration
  float startSize = 0.5f;
  float endSize = 0.1f;
  glm::vec4 startColor{1.0f, 0.8f, 0.3f, 1.0f};
  glm::vec4 endColor{0.4f, 0.4f, 0.4f, 0.0f};
  int layer = 0;
};

struct FrameData {
  std::vector<CameraView> cameras;  // drawn by depth; none draws just the UI over black
  Sun sun;
  glm::vec3 ambientSky{0.52f, 0.57f, 0.66f};     // ambient light from above
  glm::vec3 ambientGround{0.34f, 0.32f, 0.29f};  // ambient light from below
  Fog fog;
  Sky sky;
  float shadowDistance = 80.0f;  // shadows are drawn up to this far from the shadow camera

  std::vector<DrawItem> items;
  std::vector<LineStrip> lines;
  std::vector<WorldSprite> sprites;
  std::vector<ParticleBurst> particles;
  UiDrawList ui;

  void clear();  // empties the per-frame lists, keeps cameras, light and settings
};

// Hands every value of the frame's light (sun, ambient, fog, sky) to `visit`, one field at a
// time: fingerprints take them so, since the light's structs have padding that holds no value.
template <class Visit>
void visitLight(const FrameData& frame, Visit&& visit) {
  visit(frame.sun.direction);
  visit(frame.sun.color);
  visit(frame.sun.intensity);
  visit(frame.ambientSky);
  visit(frame.ambientGround);
  visit(frame.fog.enabled);
  visit(frame.fog.color);
  visit(frame.fog.start);
  visit(frame.fog.end);
  visit(frame.sky.zenith);
  visit(frame.sky.horizon);
  visit(frame.sky.ground);
  visit(frame.sky.sunDisc);
}

}  // namespace eng
