// The renderer's 3D passes, checked on pixels read back from an offscreen frame.

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "offscreen_fixture.h"

namespace eng::test {
namespace {

FrameData cubeInFront(int layer = 0) {
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  DrawItem cube;
  cube.mesh = cubeMesh();
  cube.layer = layer;
  frame.items.push_back(cube);
  return frame;
}

struct PathCase {
  const char* name;
  int quality;
  bool multiDraw;
  int multisample;
};

class RedCube : public OffscreenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RedCube, CoversTheCentrePixelAndNotTheCorner) {
  RenderOptions options;
  options.quality = GetParam().quality;
  options.allowMultiDraw = GetParam().multiDraw;
  options.multisample = GetParam().multisample;
  std::string error;
  auto renderer = GlRenderer::create(options, &error);
  ASSERT_NE(renderer, nullptr) << error;
  renderer->render(cubeInFront(), kWidth, kHeight);
  const Image image = renderer->readPixels(kWidth, kHeight);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(isRed(image.pixel(kWidth / 2, kHeight / 2)));
  EXPECT_FALSE(isRed(image.pixel(2, 2)));
  EXPECT_FALSE(isRed(image.pixel(kWidth - 3, kHeight - 3)));
  EXPECT_EQ(renderer->stats().meshBatches, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, RedCube,
                         ::testing::Values(PathCase{"Shadowed", 1, true, 0},
                                           PathCase{"Plain", 0, true, 0},
                                           PathCase{"OneDrawPerMesh", 1, false, 0},
                                           PathCase{"Multisampled", 1, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

using SceneDraw = OffscreenTest;

TEST_F(SceneDraw, CubeBehindTheCameraIsNotDrawn) {
  FrameData frame = cubeInFront();
  frame.cameras[0].position = {0, 0, 5};
  EXPECT_FALSE(isRed(draw(frame).pixel(kWidth / 2, kHeight / 2)));
  EXPECT_EQ(renderer().stats().instances, 0);
}

TEST_F(SceneDraw, LayerMaskAndCullDistanceDecideWhatIsDrawn) {
  struct Case {
    const char* name;
    std::uint32_t mask;
    float cullDistance;  // for layer 5
    bool drawn;
  };
  const Case cases[] = {
      {"in the mask", 1u << 5, 0.0f, true},
      {"left out of the mask", ~(1u << 5), 0.0f, false},
      {"nearer than its cull distance", kAllLayers, 10.0f, true},
      {"beyond its cull distance", kAllLayers, 3.0f, false},
  };
  for (const Case& c : cases) {
    FrameData frame = cubeInFront(5);
    frame.cameras[0].layerMask = c.mask;
    frame.cameras[0].layerCullDistances[5] = c.cullDistance;
    EXPECT_EQ(isRed(draw(frame).pixel(kWidth / 2, kHeight / 2)), c.drawn) << c.name;
  }
}

TEST_F(SceneDraw, OrthographicCameraDrawsOnlyInsideItsViewport) {
  FrameData frame;
  CameraView minimap = cameraAt({0, 50, 0});
  minimap.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // look down
  minimap.orthographic = true;
  minimap.orthographicSize = 20.0f;
  minimap.viewport = {0.75f, 0.6f, 0.25f, 0.4f};
  minimap.clear = ClearMode::Color;
  minimap.clearColor = {0, 0, 1, 1};
  frame.cameras.push_back(minimap);
  DrawItem ground;
  ground.mesh = MeshBuilder().plane({0, 0, 0}, {200, 200}, {1, 1, 1, 1}).build();
  ground.emissive = 1.0f;
  frame.items.push_back(ground);

  const Image image = draw(frame);
  const PixelRect r = viewportPixels(minimap, kWidth, kHeight);
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int glY = kHeight - 1 - y;  // image rows run top down
      const bool in = x >= r.x && x < r.x + r.width && glY >= r.y && glY < r.y + r.height;
      const bool white = image.pixel(x, y).r > 200 && image.pixel(x, y).b > 200;
      (in ? inside : outside) += (in ? white : !isBlack(image.pixel(x, y))) ? 1 : 0;
    }
  }
  EXPECT_EQ(inside, r.width * r.height);
  EXPECT_EQ(outside, 0);
}

TEST_F(SceneDraw, CamerasDrawInDepthOrder) {
  // The same cube seen by two full-window cameras: the later (deeper) one clears to green.
  FrameData frame = cubeInFront();
  CameraView overlay = frame.cameras[0];
  overlay.depth = 1.0f;
  overlay.clear = ClearMode::Color;
  overlay.clearColor = {0, 1, 0, 1};
  overlay.position = {0, 0, 5};  // looks away from the cube
  frame.cameras.insert(frame.cameras.begin(), overlay);
  const glm::u8vec4 centre = draw(frame).pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.g, 200);
  EXPECT_FALSE(isRed(centre));
}

TEST_F(SceneDraw, ShadowDarkensTheGroundOnlyAtQualityOne) {
  FrameData frame;
  CameraView camera = cameraAt({0, 12, -12});
  camera.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
  frame.cameras.push_back(camera);
  frame.sun.direction = {0, -1, 0};  // straight down: the shadow lies right under the block
  frame.fog.enabled = false;
  DrawItem ground;
  ground.mesh = MeshBuilder().plane({0, 0, 0}, {100, 100}, {0.8f, 0.8f, 0.8f, 1}).build();
  frame.items.push_back(ground);
  DrawItem block;
  block.mesh = MeshBuilder().box({0, 0, 0}, {4, 1, 4}, {0.2f, 0.2f, 0.9f, 1}).build();
  block.world = glm::translate(glm::mat4(1.0f), glm::vec3(6, 3, 0));  // off to the right
  frame.items.push_back(block);
  // Ground right under the block, seen past its side, against open ground on the left.
  const glm::vec3 under = worldToScreen(camera, kWidth, kHeight, {6, 0, -1.5f});
  const glm::vec3 open = worldToScreen(camera, kWidth, kHeight, {-6, 0, -1.5f});
  const auto brightness = [&](const Image& image, glm::vec3 screen) {
    const glm::u8vec4 p =
        image.pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    return p.r + p.g + p.b;
  };
  renderer().setQuality(1);
  const Image shadowed = draw(frame);
  EXPECT_TRUE(renderer().stats().shadows);
  EXPECT_LT(brightness(shadowed, under), brightness(shadowed, open) * 3 / 4);
  renderer().setQuality(0);
  const Image plain = draw(frame);
  EXPECT_FALSE(renderer().stats().shadows);
  EXPECT_NEAR(brightness(plain, under), brightness(plain, open), 12);
}

TEST_F(SceneDraw, MapLookingDownDrawsTheSameWithoutTheWalls) {
  // A tower with window boxes under a map camera, once upright and once tipped onto its side.
  MeshBuilder tower;
  tower.box({0, 10, 0}, {8, 20, 8}, {0.2f, 0.3f, 0.9f, 1});
  for (int floor = 0; floor < 6; ++floor) {
    tower.box({0, 2.0f + 3 * floor, -4.05f}, {6, 1.5f, 0.1f}, {0.9f, 0.9f, 0.2f, 1});
  }
  FrameData frame;
  CameraView map;
  map.orthographic = true;
  map.orthographicSize = 20;
  map.position = {0, 100, 0};
  map.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  map.farClip = 200;
  map.fog = false;
  frame.cameras.push_back(map);
  DrawItem item;
  item.mesh = tower.build();
  item.world = glm::rotate(glm::translate(glm::mat4(1), {-8, 0, 0}), 0.6f, glm::vec3(0, 1, 0));
  frame.items.push_back(item);
  renderer().setQuality(0);
  const Image image = draw(frame);
  const long long wholeTriangles = static_cast<long long>(item.mesh->triangleCount());
  // The tops only, and of the window boxes' the highest: it covers those under it.
  EXPECT_EQ(renderer().stats().mapTriangles, (1 + 1) * 2);
  // The same tower leaning by a hundredth of a degree is drawn whole: the pictures must match.
  FrameData leaning = frame;
  leaning.items[0].world = glm::rotate(item.world, glm::radians(0.01f), glm::vec3(1, 0, 0));
  const Image reference = draw(leaning);
  EXPECT_EQ(renderer().stats().mapTriangles, wholeTriangles);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const glm::ivec4 a(image.pixel(x, y)), b(reference.pixel(x, y));
      differing += glm::any(glm::greaterThan(glm::abs(a - b), glm::ivec4(8)));
    }
  }
  EXPECT_LE(differing, 40) << "only a few edge pixels may differ";
  // Tipped over, its walls face the sky: it is drawn whole.
  frame.items[0].world = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1));
  draw(frame);
  EXPECT_EQ(renderer().stats().mapTriangles, wholeTriangles);
}

TEST_F(SceneDraw, ShadowsAreCastOnlyWhereTheViewCanSeeThem) {
  FrameData frame;
  CameraView camera = cameraAt({0, 10, -20});
  camera.rotation = glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0));
  camera.fieldOfView = 30;  // about 11 units to either side 25 ahead
  frame.cameras.push_back(camera);
  frame.sun.direction = glm::normalize(glm::vec3(1, -1, 0));  // shadows fall toward +x
  const MeshRef block = MeshBuilder().box({0, 2, 0}, {2, 4, 2}, glm::vec4(0.5f)).build();
  const auto blockAt = [&](glm::vec3 at) {
    DrawItem item;
    item.mesh = block;
    item.world = glm::translate(glm::mat4(1), at);
    frame.items.push_back(item);
  };
  blockAt({0, 0, 10});   // in view
  blockAt({-16, 0, 5});  // off to the left, its shadow reaching into view
  blockAt({16, 0, 5});   // off to the right, its shadow falling away from the view
  blockAt({0, 0, -40});  // behind the camera
  renderer().setQuality(1);
  draw(frame);
  EXPECT_EQ(renderer().stats().shadowCasters, 2);
}

TEST_F(SceneDraw, FarViewsDrawTheStandIn) {
  const MeshRef coarse = MeshBuilder().box({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1}).build();
  const MeshRef fine =
      withLod(MeshBuilder().sphere({0, 0, 0}, 0.6f, 12, 16, {1, 0, 0, 1}).build(), coarse, 30);
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));  // 18 units away in a 200 pixel tall view
  DrawItem item;
  item.mesh = fine;
  frame.items.push_back(item);
  draw(frame);
  EXPECT_EQ(renderer().stats().triangles, static_cast<long long>(fine->triangleCount()));
  frame.cameras[0].position = {0, 0, -40};
  draw(frame);
  EXPECT_EQ(renderer().stats().triangles, 12);
  frame.cameras[0].fieldOfView = 10;  // zoomed in, it is near again
  draw(frame);
  EXPECT_EQ(renderer().stats().triangles, static_cast<long long>(fine->triangleCount()));
  // The lower quality takes the stand-in at half the distance (and a software rasteriser's
  // smaller view there makes it look farther still).
  frame.cameras[0] = cameraAt({0, 0, -5});
  renderer().setQuality(0);
  draw(frame);
  EXPECT_EQ(renderer().stats().triangles, 12);
}

TEST_F(SceneDraw, RepeatedMeshesShareOneBatch) {
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -30}));
  const MeshRef a = cubeMesh(), b = cubeMesh({0, 1, 0, 1});
  for (int i = 0; i < 50; ++i) {
    DrawItem item;
    item.mesh = i % 2 ? a : b;
    item.world = glm::translate(glm::mat4(1.0f), glm::vec3(i % 10 - 5, i / 10 - 2, 0) * 1.5f);
    frame.items.push_back(item);
  }
  renderer().setQuality(0);
  draw(frame);
  EXPECT_EQ(renderer().stats().meshBatches, 2);
  EXPECT_EQ(renderer().stats().instances, 50);
  EXPECT_LE(renderer().stats().drawCalls, 3);  // sky + at most one per mesh
}

TEST_F(SceneDraw, MeshesStayRightWhileOthersComeAndGo) {
  // Enough throwaway meshes that the upload buffers grow and then compact around the survivor.
  FrameData frame = cubeInFront();
  frame.cameras[0].position = {0, 0, -8};
  const MeshRef survivor = frame.items[0].mesh;
  frame.items[0].world = glm::translate(glm::mat4(1.0f), glm::vec3(1.5f, 0, 0));
  for (int round = 0; round < 3; ++round) {
    FrameData crowd = frame;
    for (int i = 0; i < 40; ++i) {
      DrawItem ball;
      ball.mesh = MeshBuilder().sphere({0, 0, 0}, 0.4f, 40, 40, {0, 1, 0, 1}).build();
      ball.world = glm::translate(glm::mat4(1.0f), glm::vec3(-1.5f, 0, 0.01f * i));
      crowd.items.push_back(ball);
    }
    const Image busy = draw(crowd);
    EXPECT_GT(busy.pixel(kWidth / 2 - 60, kHeight / 2).g, 100) << round;
    crowd.items.clear();  // the balls' last owners let go
    const Image image = draw(frame);
    const glm::vec3 at = worldToScreen(frame.cameras[0], kWidth, kHeight, {1.5f, 0, 0});
    EXPECT_TRUE(isRed(image.pixel(static_cast<int>(at.x), kHeight / 2))) << round;
    EXPECT_FALSE(isRed(image.pixel(kWidth / 2 - 60, kHeight / 2))) << round;
  }
}

TEST_F(SceneDraw, FadedMeshLetsTheViewThroughItsScreenDoor) {
  // A red cube faded by f in front of a green wall: f of the cube's pixels show the wall; a
  // camera that shows no fades (a map) draws it solid.
  struct Case {
    const char* name;
    float fade;
    bool showFades;
    float redShare;
  };
  const Case cases[] = {
      {"solid", 0.0f, true, 1.0f},
      {"three quarters faded", 0.75f, true, 0.25f},
      {"half faded", 0.5f, true, 0.5f},
      {"gone", 1.0f, true, 0.0f},
      {"faded, in a camera that shows no fades", 0.75f, false, 1.0f},
  };
  // The pattern is counted pixel by pixel: at the lower quality a software rasteriser draws the
  // view with fewer pixels and scales it up, which blurs it.
  renderer().setQuality(1);
  for (const Case& c : cases) {
    FrameData frame = cubeInFront();
    frame.cameras[0].showFades = c.showFades;
    frame.items[0].fade = c.fade;
    frame.items[0].emissive = 1.0f;
    DrawItem wall;
    wall.mesh = MeshBuilder().box({0, 0, 3}, {20, 20, 0.5f}, {0, 1, 0, 1}).build();
    wall.emissive = 1.0f;
    frame.items.push_back(wall);
    const Image image = draw(frame);
    int red = 0, green = 0;
    for (int y = kHeight / 2 - 8; y < kHeight / 2 + 8; ++y) {
      for (int x = kWidth / 2 - 8; x < kWidth / 2 + 8; ++x) {
        const glm::u8vec4 p = image.pixel(x, y);
        red += isRed(p) ? 1 : 0;
        green += p.g > 150 && p.r < 80 ? 1 : 0;
      }
    }
    EXPECT_NEAR(red / 256.0f, c.redShare, 0.02f) << c.name;
    EXPECT_EQ(red + green, 256) << c.name;
  }
}

}  // namespace
}  // namespace eng::test
