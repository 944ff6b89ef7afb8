// Map views kept as pictures of their own: what they show against a map drawn afresh, how soon
// a change shows, and that the picture fills its viewport at either quality.

#include <glm/gtc/matrix_transform.hpp>

#include "offscreen_fixture.h"

namespace eng::test {
namespace {

// At most this many frames pass before a map view is redrawn.
constexpr int kMostFramesStale = 3;

// A perspective view of a green cube, with a map camera in the top right corner over a white
// ground and a red block at `block`.
FrameData viewWithMap(glm::vec3 block, ViewportRect viewport = {0.6f, 0.5f, 0.4f, 0.5f}) {
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  frame.cameras[0].layerMask = ~(1u << 3);
  CameraView map = cameraAt({0, 50, 0});
  map.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // look down
  map.orthographic = true;
  map.orthographicSize = 20.0f;
  map.viewport = viewport;
  map.depth = 1.0f;
  map.clear = ClearMode::Color;
  map.clearColor = {0, 0, 1, 1};
  map.fog = false;
  map.layerMask = 1u << 3;
  frame.cameras.push_back(map);
  DrawItem cube;
  cube.mesh = cubeMesh({0, 1, 0, 1});
  frame.items.push_back(cube);
  DrawItem ground;
  ground.mesh = MeshBuilder().plane({0, 0, 0}, {200, 200}, {1, 1, 1, 1}).build();
  ground.emissive = 1.0f;
  ground.layer = 3;
  frame.items.push_back(ground);
  DrawItem red;
  red.mesh = MeshBuilder().box({0, 0.5f, 0}, {6, 1, 6}, {1, 0, 0, 1}).build();
  red.emissive = 1.0f;
  red.layer = 3;
  red.world = glm::translate(glm::mat4(1), block);
  frame.items.push_back(red);
  return frame;
}

// The image pixel where the map shows the world point (x, z).
glm::ivec2 mapPixel(const FrameData& frame, glm::vec2 point) {
  const CameraView& map = frame.cameras[1];
  const PixelRect r = viewportPixels(map, kWidth, kHeight);
  const float halfWidth = map.orthographicSize * static_cast<float>(r.width) / r.height;
  const float u = 0.5f + point.x / (2 * halfWidth);
  const float v = 0.5f + point.y / (2 * map.orthographicSize);
  const int x = r.x + static_cast<int>(u * r.width);
  const int glY = r.y + static_cast<int>(v * r.height);
  return {x, kHeight - 1 - glY};
}

class MapViewCacheTest : public OffscreenTest {
 protected:
  std::unique_ptr<GlRenderer> cachedRenderer(int quality) {
    RenderOptions options;
    options.quality = quality;
    std::string error;
    auto made = GlRenderer::create(options, &error);
    EXPECT_NE(made, nullptr) << error;
    return made;
  }
  static Image drawWith(GlRenderer& renderer, const FrameData& frame) {
    renderer.render(frame, kWidth, kHeight);
    Image image = renderer.readPixels(kWidth, kHeight);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return image;
  }
  static int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
  }
};

// At the higher quality the kept picture is the map as drawn afresh, on the frame it is drawn
// and on the frames it is only copied.
TEST_F(MapViewCacheTest, TheKeptPictureIsTheMapAsDrawnAfresh) {
  auto cached = cachedRenderer(1);
  ASSERT_NE(cached, nullptr);
  const FrameData frame = viewWithMap({5, 0, 5});
  const Image reference = draw(frame);  // the fixture's renderer draws every frame whole
  for (int i = 0; i < kMostFramesStale + 1; ++i) {
    EXPECT_EQ(differingPixels(drawWith(*cached, frame), reference), 0) << "frame " << i;
  }
  EXPECT_TRUE(isRed(reference.pixel(mapPixel(frame, {5, 5}).x, mapPixel(frame, {5, 5}).y)));
}

TEST_F(MapViewCacheTest, AChangeShowsWithinAFewFramesAndANewViewportAtOnce) {
  for (const int quality : {1, 0}) {
    auto cached = cachedRenderer(quality);
    ASSERT_NE(cached, nullptr);
    const glm::vec2 from{-8, -6}, to{8, 6};
    drawWith(*cached, viewWithMap({from.x, 0, from.y}));
    FrameData moved = viewWithMap({to.x, 0, to.y});
    Image image;
    int frames = 0;
    while (frames < kMostFramesStale) {
      image = drawWith(*cached, moved);
      ++frames;
      const glm::ivec2 at = mapPixel(moved, to);
      if (isRed(image.pixel(at.x, at.y))) break;
    }
    const glm::ivec2 at = mapPixel(moved, to), old = mapPixel(moved, from);
    EXPECT_TRUE(isRed(image.pixel(at.x, at.y))) << "quality " << quality;
    EXPECT_FALSE(isRed(image.pixel(old.x, old.y))) << "quality " << quality;
    // The main view is drawn every frame: its cube stays green in the middle.
    const glm::u8vec4 centre = image.pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, 2 * centre.r) << "quality " << quality;

    // The map opened larger: drawn into its new viewport on the first frame, filling it.
    FrameData larger = viewWithMap({to.x, 0, to.y}, {0.1f, 0.1f, 0.8f, 0.8f});
    image = drawWith(*cached, larger);
    const glm::ivec2 shown = mapPixel(larger, to);
    EXPECT_TRUE(isRed(image.pixel(shown.x, shown.y))) << "quality " << quality;
    const PixelRect r = viewportPixels(larger.cameras[1], kWidth, kHeight);
    const int top = kHeight - r.y - r.height;
    for (const glm::ivec2 corner :
         {glm::ivec2(r.x, top), glm::ivec2(r.x + r.width - 1, top),
          glm::ivec2(r.x, top + r.height - 1), glm::ivec2(r.x + r.width - 1, top + r.height - 1)}) {
      const glm::u8vec4 p = image.pixel(corner.x, corner.y);
      EXPECT_TRUE(p.r > 200 && p.g > 200 && p.b > 200)
          << "quality " << quality << ": ground at " << corner.x << ", " << corner.y;
    }
  }
}

// A map over a paused game shows the same picture frame after frame: it is drawn once, and
// drawn again as soon as anything it shows changes.
TEST_F(MapViewCacheTest, AnUnchangedMapIsDrawnOnceAndAnyChangeRedrawsIt) {
  struct Change {
    const char* what;
    void (*apply)(FrameData&);
  };
  const Change changes[] = {
      {"a block moved", [](FrameData& f) { f.items[2].world[3].x += 0.5f; }},
      {"a block turned red to white", [](FrameData& f) { f.items[2].color = glm::vec4(0.5f); }},
      {"the map panned", [](FrameData& f) { f.cameras[1].position.x += 1.0f; }},
      {"the map zoomed", [](FrameData& f) { f.cameras[1].orthographicSize = 10.0f; }},
      {"the sun dimmed", [](FrameData& f) { f.sun.intensity = 0.2f; }},
      {"a burst aged", [](FrameData& f) { f.particles[0].age = 0.3f; }},
      {"a mark slid", [](FrameData& f) { f.sprites[0].position.x += 1.0f; }},
      {"the route bent", [](FrameData& f) { f.lines[0].points[1].z += 1.0f; }},
  };
  for (const Change& change : changes) {
    auto cached = cachedRenderer(1);
    ASSERT_NE(cached, nullptr);
    FrameData frame = viewWithMap({5, 0, 5});
    ParticleBurst burst;
    burst.layer = 3;
    burst.age = 0.2f;
    frame.particles.push_back(burst);
    WorldSprite mark;
    mark.position = {-5, 1, -5};
    mark.size = {3, 3};
    mark.layer = 3;
    frame.sprites.push_back(mark);
    LineStrip route;
    route.points = {{-10, 1, 8}, {0, 1, 8}, {10, 1, 8}};
    route.startWidth = route.endWidth = 1.0f;
    route.layer = 3;
    frame.lines.push_back(route);
    drawWith(*cached, frame);
    EXPECT_GT(cached->stats().mapTriangles, 0) << change.what;
    const Image first = drawWith(*cached, frame);
    for (int i = 0; i < 2 * kMostFramesStale; ++i) {
      EXPECT_EQ(differingPixels(drawWith(*cached, frame), first), 0) << change.what;
      EXPECT_EQ(cached->stats().mapTriangles, 0) << change.what << ", frame " << i;
    }
    change.apply(frame);
    drawWith(*cached, frame);  // the first frame after a still spell looks again
    EXPECT_GT(cached->stats().mapTriangles, 0) << change.what;
  }
  // A block nudged by a hundredth of the map's pixel (0.11 units here) leaves the picture.
  auto cached = cachedRenderer(1);
  FrameData frame = viewWithMap({5, 0, 5});
  drawWith(*cached, frame);
  frame.items[2].world[3].x += 0.001f;
  for (int i = 0; i < 2 * kMostFramesStale; ++i) {
    drawWith(*cached, frame);
    EXPECT_EQ(cached->stats().mapTriangles, 0) << "frame " << i;
  }
}

}  // namespace
}  // namespace eng::test
