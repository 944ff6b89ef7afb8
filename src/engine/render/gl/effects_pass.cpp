/*
 * Turns line strips, sprites and particles into one triangle list per camera and draws it blended.
 * draw has addLines fill lineVertices_ and addQuads fill quads_, then joins both into a single
 * vertex array cut into runs that each bind one texture. Both scratch vectors are members, emptied
 * at the start of each build so their memory is reused. Lines come first and are not sorted
 * against the quads, which go from far to near.
 */
#include "engine/render/gl/effects_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/culling.h"
#include "engine/render/gl/fog_uniforms.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/particles.h"

namespace eng::gl {
namespace {

// The corners must run around the outline, since the quad is split along the diagonal from corner
// 0 to corner 2.
void pushQuadTriangles(std::vector<EffectVertex>& out, const EffectVertex (&c)[4]) {
  out.insert(out.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

}  // namespace

EffectsPass::EffectsPass() {
  ready_ =
      program_.build("effects", shaders::kEffectsVertex, shaders::kEffectsFragment, shaders::kFog);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // Each attribute pointer below records the buffer bound here. The buffer's name never changes
  // afterwards, so draw can replace its storage without setting up the attributes again.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, mode)));
  glBindVertexArray(0);
}

EffectsPass::~EffectsPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void EffectsPass::addLines(const FrameData& frame, const CameraView& camera) {
  lineVertices_.clear();
  const glm::vec3 forward = cameraForward(camera);
  for (const LineStrip& line : frame.lines) {
    const std::size_t n = line.points.size();
    // Distance 0 passes whatever cull distance the layer has, so lines obey the layer mask only. A
    // single point has no segment to draw.
    if (n < 2 || !layerVisible(camera, line.layer, 0.0f)) continue;
    // A loop gets one more segment, from the last point back to the first: four points give 4
    // segments instead of 3, and the modulo below wraps the index.
    const std::size_t segments = line.loop ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
      const glm::vec3 a = line.points[s], b = line.points[(s + 1) % n];
      // Ribbon faces the camera: widen across the segment and the view direction.
      const glm::vec3 toCamera = camera.orthographic ? -forward : camera.position - (a + b) * 0.5f;
      glm::vec3 side = glm::cross(b - a, toCamera);
      const float length = glm::length(side);
      // The cross product vanishes when both points coincide or the segment points straight at the
      // camera; there is no side to widen towards, and dividing would give invalid vertices.
      if (length < 1e-6f) continue;
      side /= length;
      const float ta = static_cast<float>(s) / static_cast<float>(segments);
      const float tb = static_cast<float>(s + 1) / static_cast<float>(segments);
      // Halved because the ribbon extends to both sides. With three points and widths 0.4 to 0.2,
      // the first segment runs from t 0 to 0.5, so its half widths are 0.2 and 0.15.
      const float wa = glm::mix(line.startWidth, line.endWidth, ta) * 0.5f;
      const float wb = glm::mix(line.startWidth, line.endWidth, tb) * 0.5f;
      const glm::vec4 ca = glm::mix(line.startColor, line.endColor, ta);
      const glm::vec4 cb = glm::mix(line.startColor, line.endColor, tb);
      const EffectVertex quad[4] = {{a - side * wa, {0, 0}, ca, 2.0f},
                                    {a + side * wa, {0, 1}, ca, 2.0f},
                                    {b + side * wb, {1, 1}, cb, 2.0f},
                                    {b - side * wb, {1, 0}, cb, 2.0f}};
      pushQuadTriangles(lineVertices_, quad);
    }
  }
}

void EffectsPass::addQuads(const FrameData& frame, const CameraView& camera,
                           TextureCache& textures) {
  quads_.clear();
  // The columns of the rotation matrix are the camera's axes in world space, so quads built on the
  // first two lie parallel to the image plane.
  const glm::mat3 cameraAxes = glm::mat3_cast(glm::normalize(camera.rotation));
  const glm::vec3 right = cameraAxes[0], up = cameraAxes[1];
  const auto billboard = [&](glm::vec3 centre, glm::vec2 size, float rotation, glm::vec4 color,
                             GLuint texture, glm::vec4 uv, float mode, const glm::quat* plane) {
    glm::vec3 axisX = right, axisY = up;
    if (plane) {
      axisX = *plane * glm::vec3(1, 0, 0);
      axisY = *plane * glm::vec3(0, 1, 0);
    }
    if (rotation != 0.0f) {
      const float a = glm::radians(rotation), c = std::cos(a), s = std::sin(a);
      // Both new axes are computed from the old pair before either is overwritten. At 90 degrees x
      // becomes the old y, and y the old x negated.
      const glm::vec3 x = axisX * c + axisY * s, y = axisY * c - axisX * s;
      axisX = x;
      axisY = y;
    }
    const glm::vec3 hx = axisX * size.x * 0.5f, hy = axisY * size.y * 0.5f;
    Quad q;
    q.distance = glm::distance(centre, camera.position);
    q.texture = texture;
    // Corners go bottom left, top left, top right, bottom right. As v counts from the top row, the
    // bottom corners take uv.w and the top ones uv.y.
    q.corners[0] = {centre - hx - hy, {uv.x, uv.w}, color, mode};
    q.corners[1] = {centre - hx + hy, {uv.x, uv.y}, color, mode};
    q.corners[2] = {centre + hx + hy, {uv.z, uv.y}, color, mode};
    q.corners[3] = {centre + hx - hy, {uv.z, uv.w}, color, mode};
    quads_.push_back(q);
  };
  for (const WorldSprite& sprite : frame.sprites) {
    if (!layerVisible(camera, sprite.layer, glm::distance(sprite.position, camera.position))) {
      continue;
    }
    const bool textured = sprite.texture != nullptr;
    billboard(sprite.position, sprite.size, sprite.rotation, sprite.color,
              textured ? textures.get(sprite.texture) : 0, sprite.uvRect, textured ? 0.0f : 1.0f,
              sprite.billboard ? nullptr : &sprite.orientation);
  }
  for (const ParticleBurst& burst : frame.particles) {
    // The whole burst is kept or dropped by its origin's distance, before any of its particles are
    // simulated.
    if (!layerVisible(camera, burst.layer, glm::distance(burst.origin, camera.position))) continue;
    for (const Particle& p : simulateBurst(burst)) {
      billboard(p.position, glm::vec2(p.size), 0.0f, p.color, 0, {0, 0, 1, 1}, 1.0f, nullptr);
    }
  }
  // Blending depends on order, so the farthest quad goes first. The stable sort keeps quads at
  // equal distance in the order they were added, so they don't swap between frames.
  std::stable_sort(quads_.begin(), quads_.end(),
                   [](const Quad& a, const Quad& b) { return a.distance > b.distance; });
}

void EffectsPass::draw(const FrameData& frame, const CameraView& camera, const glm::mat4& viewProj,
                       TextureCache& textures, RenderStats& stats) {
  if (!ready_ || (frame.lines.empty() && frame.sprites.empty() && frame.particles.empty())) return;
  addLines(frame, camera);
  addQuads(frame, camera, textures);
  if (lineVertices_.empty() && quads_.empty()) return;

  // Lines first, then runs of quads that can share one bound texture.
  std::vector<EffectVertex> vertices = lineVertices_;
  struct Run {
    GLuint texture;
    std::size_t first, count;
  };
  std::vector<Run> runs;
  if (!lineVertices_.empty()) runs.push_back({0, 0, lineVertices_.size()});
  for (const Quad& q : quads_) {
    const bool needsTexture = q.texture != 0;
    // Only two different real textures force a new run. Untextured quads join any run, and a run
    // without a texture adopts the first one it meets: after lines, quads with textures 0, 5, 0, 7
    // make two runs, the first bound to 5 and the second to 7.
    if (runs.empty() ||
        (needsTexture && runs.back().texture != 0 && runs.back().texture != q.texture)) {
      runs.push_back({q.texture, vertices.size(), 0});
    } else if (needsTexture) {
      runs.back().texture = q.texture;
    }
    pushQuadTriangles(vertices, q.corners);
    runs.back().count += 6;
  }

  program_.use();
  program_.set("uViewProj", viewProj);
  program_.set("uCameraPos", camera.position);
  program_.set("uTexture", 0);
  setFogUniforms(program_, frame.fog, camera);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that blending over an opaque target leaves it opaque: source 0.5
  // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // With depth writes off, a translucent quad can't hide what is drawn after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs) {
    // A run that never met a texture still gets the white one, so nothing left bound by earlier
    // drawing is sampled.
    glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : textures.white());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(run.count / 3);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::gl
