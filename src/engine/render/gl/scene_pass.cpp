/*
 * Draws a camera's view in a fixed order: clear, opaque meshes, faded ones, sky, blended ones,
 * effects. The visible items are first sorted into three lists, which perspective views then thin
 * by occlusion. The solid meshes fill the depth buffer, the sky takes the pixels they left, and
 * the blended surfaces mix over whatever stands behind them, so moving a step changes the picture.
 * The occluder boxes of the solid items work twice: on the CPU to drop hidden items, then in the
 * depth buffer to save shading.
 */
#include "engine/render/gl/scene_pass.h"

#include <algorithm>
#include <string>

#include "engine/render/culling.h"
#include "engine/render/gl/fog_uniforms.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/mesh_runs.h"

namespace eng::gl {

// Both variants are built before the results are combined, so a failed textured build does not
// skip the other. The define goes ahead of the prelude and makes the fragment shader take the
// vertex colour without a texture lookup.
bool ScenePass::LitPrograms::build(const char* name, const std::string& prelude) {
  const std::string plainPrelude = "#define UNTEXTURED\n" + prelude;
  const bool withTexture =
      textured.build(name, shaders::kLitVertex, shaders::kLitFragment, prelude.c_str());
  const bool without = plain.build(std::string(name) + " untextured", shaders::kLitVertex,
                                   shaders::kLitFragment, plainPrelude.c_str());
  return withTexture && without;
}

// Each program is built whatever became of the one before; a single failure leaves `ready_` false,
// and draw() then returns before it touches any GL state.
ScenePass::ScenePass(bool multiDraw)
    : opaque_(multiDraw), faded_(multiDraw), blended_(multiDraw), occluderBoxes_(multiDraw) {
  const bool lit = lit_.build("lit", shaders::kFog);
  const bool faded =
      litFaded_.build("lit faded", std::string("#define SCREEN_DOOR\n") + shaders::kFog);
  const bool sky = sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  ready_ = lit && faded && sky && effects_.ready() && occluderBoxes_.ready();
  // The sky's triangle has no vertex data, but a core profile still refuses to draw without a
  // vertex array bound.
  glGenVertexArrays(1, &emptyVao_);
}

// Deletes a GL object, so the context must still be current when the pass is destroyed.
ScenePass::~ScenePass() {
  glDeleteVertexArrays(1, &emptyVao_);
}

void ScenePass::clear(const CameraView& camera) {
  switch (camera.clear) {
    // Depth stays too, so this camera's meshes are tested against what was drawn before them.
    case ClearMode::Nothing:
      return;
    case ClearMode::Sky:  // the sky is drawn after the opaque meshes, where they left room
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      return;
    case ClearMode::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b,
                   camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      return;
  }
}

void ScenePass::drawSky(const FrameData& frame, const glm::mat4& viewProj, RenderStats& stats) {
  // At the far plane behind everything drawn so far: only uncovered pixels run the sky shader.
  glEnable(GL_DEPTH_TEST);
  // The sky's depth is exactly 1, the same as a cleared depth buffer: GL_LESS would reject all of
  // it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  // Takes each pixel's clip position back to the world, where the shader derives its ray.
  sky_.set("uInverseViewProj", glm::inverse(viewProj));
  sky_.set("uZenith", frame.sky.zenith);
  sky_.set("uHorizon", frame.sky.horizon);
  sky_.set("uGround", frame.sky.ground);
  sky_.set("uSunDirection", glm::normalize(frame.sun.direction));
  sky_.set("uSunColor", frame.sun.color * frame.sun.intensity);
  sky_.set("uSunDisc", frame.sky.sunDisc ? 1 : 0);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glDepthMask(GL_TRUE);
}

// Uniforms belong to a program object, so each variant needs its own copy of the lighting.
void ScenePass::setLighting(LitPrograms& programs, const FrameData& frame, const CameraView& camera,
                            const glm::mat4& viewProj, const ShadowState& shadow) {
  setLighting(programs.textured, frame, camera, viewProj, shadow);
  setLighting(programs.plain, frame, camera, viewProj, shadow);
}

void ScenePass::setLighting(Program& program, const FrameData& frame, const CameraView& camera,
                            const glm::mat4& viewProj, const ShadowState& shadow) {
  program.use();
  program.set("uViewProj", viewProj);
  program.set("uCameraPos", camera.position);
  program.set("uSunDirection", glm::normalize(frame.sun.direction));
  program.set("uSunColor", frame.sun.color * frame.sun.intensity);
  program.set("uAmbientSky", frame.ambientSky);
  program.set("uAmbientGround", frame.ambientGround);
  setFogUniforms(program, frame.fog, camera);
  program.set("uTexture", 0);
  program.set("uShadowMap", 1);
  program.set("uShadows", shadow.enabled ? 1 : 0);
  glActiveTexture(GL_TEXTURE1);
  // Unit 1 matches `uShadowMap`. Unit 0 is made active again straight after, so that later texture
  // binds do not replace the shadow map.
  glBindTexture(GL_TEXTURE_2D, shadow.texture);
  glActiveTexture(GL_TEXTURE0);
  // With shadows off these keep their old values, which does no harm: the shader returns on
  // `uShadows` before it reads them.
  if (shadow.enabled) {
    program.set("uLightViewProj", shadow.lightViewProj);
    program.set("uShadowTexel", glm::vec2(shadow.texel));
    program.set("uNormalBias", shadow.normalBias);
    program.set("uShadowFade", glm::vec2(shadow.fadeStart, shadow.fadeEnd));
  }
}

// Works in two rounds: all the solid items' boxes go in first, then the three lists are tested
// against them. An item whose box hid others can thus be dropped itself, and the depth prepass,
// given the thinned list, leaves out its box as well.
void ScenePass::leaveOutHidden(const FrameData& frame, const CameraView& camera,
                               const glm::mat4& viewProj, const PixelRect& viewport,
                               std::vector<std::uint32_t>& opaque,
                               std::vector<std::uint32_t>& faded,
                               std::vector<std::uint32_t>& blended, RenderStats& stats) {
  occluders_.reset(viewProj, camera.position, viewport.width, viewport.height);
  // Only what is drawn solid hides anything: faded and blended items are seen through.
  for (const std::uint32_t i : opaque) {
    const DrawItem& item = frame.items[i];
    if (item.mesh->occluder) occluders_.addOccluder(*item.mesh->occluder, item.world);
  }
  if (occluders_.empty()) return;
  const auto hidden = [&](std::uint32_t i) {
    const DrawItem& item = frame.items[i];
    // A big mesh is drawn by the runs the view sees, each far smaller than its bounds and each
    // tested on its own as it is drawn.
    return !splitIntoRuns(*item.mesh) && occluders_.hidden(item.mesh->bounds, item.world);
  };
  for (std::vector<std::uint32_t>* list : {&opaque, &faded, &blended}) {
    stats.occluded += static_cast<int>(std::erase_if(*list, hidden));
  }
}

void ScenePass::draw(const FrameData& frame, const CameraView& camera, const PixelRect& viewport,
                     const ShadowState& shadow, MeshCache& meshes, TextureCache& textures,
                     RenderStats& stats) {
  // An empty viewport would also divide by zero in the aspect.
  if (!ready_ || viewport.width <= 0 || viewport.height <= 0) return;
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
  const glm::mat4 viewProj = projectionMatrix(camera, aspect) * viewMatrix(camera);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // Clears obey the scissor box and the depth mask, not the viewport: without the box, a small
  // view would wipe the whole frame buffer, and with depth writes off its depth would not be
  // cleared.
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  clear(camera);

  std::vector<std::uint32_t> opaque, faded, blended;
  for (const std::uint32_t i :
       visibleItems(frame.items, camera, aspect, fogHidesBeyond(frame, camera))) {
    const DrawItem& item = frame.items[i];
    // Translucency is decided first, so an item with alpha 0.5 and fade 0.3 is blended and its
    // fade is not used here.
    if (item.color.a < 0.999f) {
      blended.push_back(i);
    } else if (item.fade > 0.0f && camera.showFades) {
      // At a fade of 1 the dither would discard every pixel, so the item goes into no list. A
      // camera that does not show fades draws it solid instead.
      if (item.fade < 1.0f) faded.push_back(i);
    } else {
      opaque.push_back(i);
    }
  }
  const bool occluding = occlusion_ && !camera.orthographic;
  if (occluding) leaveOutHidden(frame, camera, viewProj, viewport, opaque, faded, blended, stats);
  // Farthest first, by the distance to each item's origin (the translation column of its world
  // matrix), since blending mixes a surface with what is already there.
  std::sort(blended.begin(), blended.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto distance = [&](std::uint32_t i) {
      return glm::distance(glm::vec3(frame.items[i].world[3]), camera.position);
    };
    return distance(a) > distance(b);
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // left-handed meshes wind clockwise seen from the front
  setLighting(lit_, frame, camera, viewProj, shadow);
  // A map looking straight down sees no wall: its items leave out their edge-on faces.
  const Frustum frustum(viewProj);
  InstanceDrawer::View view;
  view.viewer = camera.position;
  // The limit lets the camera tilt by about a quarter of a degree from straight down.
  view.fromAbove = camera.orthographic && cameraForward(camera).y < -0.99999f;
  view.lodScale = lodScale(camera, viewport.height) * standInScale_;
  view.lodDistance = orthographicLodDistance(camera, viewport.height);
  // The view holds plain pointers, so the frustum must live until the last list is drawn.
  view.frustum = &frustum;
  if (occluding) {
    // Without occlusion the buffer may still hold an earlier camera's boxes, so the pointer is set
    // only when it was filled for this view.
    if (!occluders_.empty()) view.occluders = &occluders_;
    // Must come before the opaque meshes to save any shading. It switches programs, but the lit
    // ones keep the uniforms set above.
    occluderBoxes_.draw(frame, opaque, viewProj, camera.position, meshes, textures, stats);
  }
  opaque_.prepare(frame.items, opaque, true, view, meshes, textures);
  opaque_.draw(meshes, lit_.both(), stats);
  if (!faded.empty()) {
    setLighting(litFaded_, frame, camera, viewProj, shadow);
    // Screen-door gaps show what the top-down faces would cover: faded items draw whole.
    InstanceDrawer::View fadedView = view;
    fadedView.fromAbove = false;
    faded_.prepare(frame.items, faded, true, fadedView, meshes, textures);
    faded_.draw(meshes, litFaded_.both(), stats);
  }
  // Pixels discarded by the dither wrote no depth, so the sky shows through faded items too.
  // Blended items write none either: drawn after them, the sky would cover them.
  if (camera.clear == ClearMode::Sky) drawSky(frame, viewProj, stats);
  if (!blended.empty()) {
    setLighting(lit_, frame, camera, viewProj, shadow);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    InstanceDrawer::View blendedView = view;
    blendedView.fromAbove = false;
    blended_.prepare(frame.items, blended, false, blendedView, meshes, textures);
    blended_.draw(meshes, lit_.both(), stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  effects_.draw(frame, camera, viewProj, textures, stats);
  // Left on, the box would also clip later clears and frame buffer copies to this view.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng::gl
