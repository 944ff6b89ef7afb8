// Lines, world sprites and particle bursts, and textured and blended meshes, on read-back pixels.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/graphics_memory.h"
#include "offscreen_fixture.h"

namespace eng::test {
namespace {

using EffectsDraw = OffscreenTest;

// A black view down +Z at the origin, where the tests put what they draw. Fog is off so that it
// cannot tint the colours the pixel checks look for.
FrameData emptyView() {
  FrameData frame;
  CameraView camera = cameraAt({0, 0, -5});
  camera.clear = ClearMode::Color;
  camera.clearColor = {0, 0, 0, 1};
  frame.cameras.push_back(camera);
  frame.fog.enabled = false;
  return frame;
}

TEST_F(EffectsDraw, EachKindShowsWhereItIs) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each one adds
    // a single object to the frame it is given.
    void (*add)(FrameData&);
  };
  const Case cases[] = {
      {"line across the view",
       [](FrameData& f) {
         LineStrip line;
         line.points = {{-3, 0, 0}, {3, 0, 0}};
         line.startWidth = line.endWidth = 0.3f;
         line.startColor = line.endColor = {1, 0, 0, 1};
         f.lines.push_back(line);
       }},
      {"round sprite",
       [](FrameData& f) {
         WorldSprite sprite;
         sprite.size = {1, 1};
         sprite.color = {1, 0, 0, 1};
         f.sprites.push_back(sprite);
       }},
      {"textured sprite",
       [](FrameData& f) {
         WorldSprite sprite;
         sprite.size = {1, 1};
         // The sprite's colour is left at its default, so the red has to come from the texture.
         sprite.texture = makeSolidTexture({255, 0, 0, 255}, 4, 4);
         f.sprites.push_back(sprite);
       }},
      {"fresh burst",
       [](FrameData& f) {
         ParticleBurst burst;
         burst.age = 0.01f;
         burst.startSize = 0.5f;
         burst.startColor = {1, 0, 0, 1};
         f.particles.push_back(burst);
       }},
      {"textured mesh",
       [](FrameData& f) {
         DrawItem item;
         // White vertices, unlike cubeMesh's default red, so that only the texture can turn the
         // pixel red.
         item.mesh = cubeMesh({1, 1, 1, 1});
         item.texture = makeSolidTexture({255, 0, 0, 255});
         item.emissive = 1.0f;
         f.items.push_back(item);
       }},
      {"half-transparent mesh",
       [](FrameData& f) {
         DrawItem item;
         item.mesh = cubeMesh();
         // Blending over black dims the red, which isRed allows: it asks for more than 60 and over
         // twice the green and the blue.
         item.color.a = 0.5f;
         item.emissive = 1.0f;
         f.items.push_back(item);
       }},
  };
  for (const Case& c : cases) {
    FrameData frame = emptyView();
    c.add(frame);
    const Image image = draw(frame);
    EXPECT_TRUE(isRed(image.pixel(kWidth / 2, kHeight / 2))) << c.name;
    // The corner must stay black, or something that filled the whole view would pass too.
    EXPECT_TRUE(isBlack(image.pixel(5, 5))) << c.name;
  }
}

// The burst is past its lifetime, 2 against 1, and the sprite's layer 9 is the one bit cleared
// from the camera's mask. Both keep their default position, which the cases above show at the
// centre, so either one being drawn could light the pixel checked.
TEST_F(EffectsDraw, ExpiredBurstAndMaskedLayersDrawNothing) {
  FrameData frame = emptyView();
  ParticleBurst old;
  old.age = 2.0f;
  old.lifetime = 1.0f;
  frame.particles.push_back(old);
  WorldSprite hidden;
  hidden.layer = 9;
  frame.sprites.push_back(hidden);
  frame.cameras[0].layerMask = ~(1u << 9);
  EXPECT_TRUE(isBlack(draw(frame).pixel(kWidth / 2, kHeight / 2)));
}

TEST_F(EffectsDraw, FogTintsFarMeshesTowardTheFogColour) {
  FrameData frame = emptyView();
  frame.fog = {true, {0, 0, 1}, 1.0f, 4.0f};
  DrawItem cube;
  cube.mesh = cubeMesh();
  cube.emissive = 1.0f;
  // The camera is at z = -5, so the cube is 15 units away while the fog ends at 4.
  cube.world = glm::translate(glm::mat4(1), glm::vec3(0, 0, 10));  // past the fog's end
  frame.items.push_back(cube);
  const glm::u8vec4 fogged = draw(frame).pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(fogged.b, 200);
  EXPECT_LT(fogged.r, 30);
  // The frame's fog stays enabled; the camera's own switch alone brings the red back.
  frame.cameras[0].fog = false;  // a camera can see through it
  EXPECT_TRUE(isRed(draw(frame).pixel(kWidth / 2, kHeight / 2)));
}

TEST_F(EffectsDraw, RendererReportsItsContext) {
  const GraphicsInfo& info = renderer().info();
  EXPECT_GE(info.glVersion, 33);
  EXPECT_FALSE(info.renderer.empty());
  // The figure must be positive both with the context's info and without it.
  EXPECT_GT(graphicsMemoryMegabytes(&info), 0);
  EXPECT_GT(graphicsMemoryMegabytes(), 0);
}

}  // namespace
}  // namespace eng::test
