// What the render system collects from a scene into the frame data.

#include "engine/render/culling.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_lighting.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "scene_fixture.h"

namespace eng::test {
namespace {

using FrameCollect = SceneTest;

// One renderer is followed into its DrawItem: matrix, layer and colour are compared with what the
// object and renderer were given, then the object is moved to show that the matrix is read anew at
// the next collect.
TEST_F(FrameCollect, LiveMeshRendererCarriesItsObjectsMatrixLayerAndLook) {
  GameObject& box = object("box", {1, 2, 3});
  box.transform().setEulerAngles({0, 45, 0});
  box.transform().setLocalScale(vec3(2));
  box.setLayer(9);
  MeshRenderer& renderer = box.addComponent<MeshRenderer>(cube(), vec4(1, 0, 0, 0.5f));
  renderer.setCastShadows(false);
  renderer.setEmissive(1);

  // step() returns a reference into the fixture's frames vector, and the next push_back may
  // reallocate it. The checks on frame and item therefore have to come before the step() at the
  // end.
  const FrameData& frame = step();
  ASSERT_EQ(frame.items.size(), 1u);
  const DrawItem& item = frame.items[0];
  EXPECT_EQ(item.mesh, renderer.mesh());
  EXPECT_EQ(item.world, box.transform().localToWorld());
  EXPECT_EQ(item.color, vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(item.layer, 9);
  EXPECT_FALSE(item.castShadows);
  EXPECT_EQ(item.emissive, 1);

  // The next frame sees the object where it is now.
  box.transform().setPosition({-4, 0, 0});
  // Column 3 of a glm matrix is the translation, so rotation and scale do not disturb this
  // comparison.
  EXPECT_EQ(vec3(step().items[0].world[3]), vec3(-4, 0, 0));
}

// Each case goes through the same cycle of shown, hidden, shown again and destroyed, expecting 1,
// 0, 1 and 0 items. A renderer that fails to leave or rejoin the live list is reported under its
// case name.
TEST_F(FrameCollect, OnlyLiveRenderersWithAMeshAreCollected) {
  GameObject& parent = object("parent");
  struct Case {
    const char* name;
    // These are plain function pointers, so the lambdas cannot capture and get what they change as
    // arguments. cube() can still be called from them because it is static.
    void (*hide)(GameObject& object, MeshRenderer& renderer, GameObject& parent);
    void (*show)(GameObject& object, MeshRenderer& renderer, GameObject& parent);
  };
  const Case cases[] = {
      {"inactive object", [](GameObject& o, MeshRenderer&, GameObject&) { o.setActive(false); },
       [](GameObject& o, MeshRenderer&, GameObject&) { o.setActive(true); }},
      {"disabled renderer", [](GameObject&, MeshRenderer& r, GameObject&) { r.setEnabled(false); },
       [](GameObject&, MeshRenderer& r, GameObject&) { r.setEnabled(true); }},
      {"inactive parent", [](GameObject&, MeshRenderer&, GameObject& p) { p.setActive(false); },
       [](GameObject&, MeshRenderer&, GameObject& p) { p.setActive(true); }},
      {"no mesh", [](GameObject&, MeshRenderer& r, GameObject&) { r.setMesh(nullptr); },
       [](GameObject&, MeshRenderer& r, GameObject&) { r.setMesh(cube()); }},
  };
  for (const Case& c : cases) {
    GameObject& o = object(c.name, vec3(0), &parent.transform());
    MeshRenderer& r = o.addComponent<MeshRenderer>(cube());
    EXPECT_EQ(step().items.size(), 1u) << c.name;
    c.hide(o, r, parent);
    EXPECT_EQ(step().items.size(), 0u) << c.name;
    c.show(o, r, parent);
    EXPECT_EQ(step().items.size(), 1u) << c.name;
    // The destroyed object is already missing from the frame this step() collects. That also keeps
    // the next case's first count at 1, since the cases share one world.
    eng::destroy(world, o);
    EXPECT_EQ(step().items.size(), 0u) << c.name;
  }
}

// The prefab is itself a live object in the scene, so it counts as well: 1 + 5 copies = 6 items.
TEST_F(FrameCollect, CopiesShareTheMeshAndLeaveTheListsAsTheyGo) {
  GameObject& prefab = object("hydrant");
  prefab.addComponent<MeshRenderer>(cube());
  std::vector<GameObject*> copies;
  copies.reserve(5);
  for (int i = 0; i < 5; ++i)
    copies.push_back(&eng::instantiate(world, prefab, vec3(i, 0, 0), quat(1, 0, 0, 0)));
  const FrameData& frame = step();
  ASSERT_EQ(frame.items.size(), 6u);
  for (const DrawItem& item : frame.items) EXPECT_EQ(item.mesh, frame.items[0].mesh);

  // Removing entries from the middle of the live list keeps the others.
  eng::destroy(world, *copies[1]);
  // One copy destroyed and another hidden leaves 6 - 2 = 4. Showing the hidden one gives 5, as the
  // destroyed one does not come back.
  copies[3]->setActive(false);
  EXPECT_EQ(step().items.size(), 4u);
  copies[3]->setActive(true);
  EXPECT_EQ(step().items.size(), 5u);
}

// Collecting ignores the camera's mask, and the layer is dropped later by visibleItems. Both cubes
// sit at the origin, 10 ahead of the camera, so the view volume has no reason to reject either and
// the mask alone decides.
TEST_F(FrameCollect, LayerLeftOutOfTheMaskIsCollectedAndCulledByTheCamera) {
  Camera& cam = camera("cam", {0, 0, -10});
  cam.setCullingMask(kAllLayers & ~(1u << 12));
  GameObject& marker = object("map marker");
  marker.setLayer(12);
  marker.addComponent<MeshRenderer>(cube());
  object("house").addComponent<MeshRenderer>(cube());

  const FrameData& frame = step();
  ASSERT_EQ(frame.items.size(), 2u);
  ASSERT_EQ(frame.cameras.size(), 1u);
  // The result holds indices into frame.items, not items, so it has meaning only together with
  // this frame.
  const std::vector<std::uint32_t> visible =
      visibleItems(frame.items, frame.cameras[0], cam.aspect());
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(frame.items[visible[0]].layer, 0);
}

// The map camera is created first but has the highest depth, so scene order alone would fail here.
// The expected order is main, pointer, map: a tie in depth falls back to scene order, and the
// disabled camera is left out.
TEST_F(FrameCollect, CamerasComeSortedByDepthWithTheirSettings) {
  Camera& map = camera("map", {0, 800, 0});
  map.setDepth(2);
  map.setOrthographic(true);
  map.setOrthographicSize(80);
  map.setRect({0.75f, 0.6f, 0.25f, 0.4f});
  map.setFog(false);
  map.setClearMode(ClearMode::Color);
  Camera& main = camera("main", {0, 5, -15}, "MainCamera");
  std::array<float, kLayerCount> cull{};
  cull[8] = 200;
  main.setLayerCullDistances(cull);
  Camera& pointer = camera("pointer");  // same depth as main, later in the scene
  Camera& off = camera("off");
  off.setEnabled(false);
  (void)pointer;

  const FrameData& frame = step();
  ASSERT_EQ(frame.cameras.size(), 3u);
  // The views are told apart by position, which is why main, pointer and map stand at different
  // places.
  EXPECT_EQ(frame.cameras[0].position, vec3(0, 5, -15));
  EXPECT_EQ(frame.cameras[0].layerCullDistances[8], 200);
  EXPECT_EQ(frame.cameras[1].position, vec3(0));
  const CameraView& mapView = frame.cameras[2];
  EXPECT_EQ(mapView.position, vec3(0, 800, 0));
  EXPECT_TRUE(mapView.orthographic);
  EXPECT_EQ(mapView.orthographicSize, 80);
  EXPECT_EQ(mapView.viewport.x, 0.75f);
  EXPECT_EQ(mapView.viewport.height, 0.4f);
  EXPECT_FALSE(mapView.fog);
  EXPECT_EQ(mapView.clear, ClearMode::Color);

  // Depth 5 now exceeds the map's 2, so main moves from the front of the list to the back.
  main.setDepth(5);
  EXPECT_EQ(step().cameras.back().position, vec3(0, 5, -15));
}

TEST_F(FrameCollect, LinePointsAreWorldPositionsEitherWay) {
  GameObject& dino = object("dino", {10, 0, 0});
  dino.transform().setEulerAngles({0, 90, 0});  // local +Z is world +X
  dino.setLayer(13);
  LineRenderer& path = dino.addComponent<LineRenderer>();
  path.setPositionCount(2);
  path.setPosition(0, {1, 0, 0});
  path.setPosition(1, {1, 0, 5});
  path.setWidth(0.5f, 0.2f);
  path.setColor({0, 1, 0, 1});

  GameObject& guide = object("guide", vec3(0), &dino.transform());
  // object() has just set the world position to the origin, which is 10 away from the parent.
  // Zeroing the local position puts the guide back on the dino.
  guide.transform().setLocalPosition(vec3(0));
  LineRenderer& local = guide.addComponent<LineRenderer>();
  local.setUseWorldSpace(false);
  local.setPositions(std::vector<vec3>{{0, 0, 0}, {0, 0, 5}, {0, 1, 5}});
  local.setLoop(true);
  object("single point").addComponent<LineRenderer>().setPositionCount(1);

  const FrameData& frame = step();
  ASSERT_EQ(frame.lines.size(), 2u);  // one point draws nothing
  // This local hides the fixture's world for the rest of the test; step() is a member function and
  // still uses the fixture's.
  const LineStrip& world = frame.lines[0];
  EXPECT_EQ(world.points, (std::vector<vec3>{{1, 0, 0}, {1, 0, 5}}));
  EXPECT_EQ(world.startWidth, 0.5f);
  EXPECT_EQ(world.endWidth, 0.2f);
  EXPECT_EQ(world.endColor, vec4(0, 1, 0, 1));
  EXPECT_EQ(world.layer, 13);
  const LineStrip& moved = frame.lines[1];
  ASSERT_EQ(moved.points.size(), 3u);
  EXPECT_TRUE(moved.loop);
  // Local points are turned and then shifted by the object's pose: (0, 1, 5) turns to (5, 1, 0)
  // and lands at (15, 1, 0). The rotation rounds, hence the tolerance, while the world space
  // points above pass through unchanged and compare exactly.
  EXPECT_LT(glm::distance(moved.points[0], vec3(10, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(moved.points[1], vec3(15, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(moved.points[2], vec3(15, 1, 0)), 1e-5f);

  // Growing the count adds points at the origin; a bad index is a warning, not a change.
  path.setPositionCount(3);
  EXPECT_EQ(path.position(2), vec3(0));
  path.setPosition(7, {9, 9, 9});
  EXPECT_TRUE(logContains("point 7 is outside its 3 points"));
  EXPECT_EQ(step().lines[0].points.size(), 3u);
}

// Size is the sprite's own size times the scale, (1, 2) * 5 = (5, 10). The flip shows in uvRect
// and leaves the size positive, and the null first argument does not keep the sprite out of the
// frame.
TEST_F(FrameCollect, SpriteSizeFollowsScaleAndFlatSpritesKeepTheirRotation) {
  GameObject& icon = object("icon", {3, 2, 1});
  icon.transform().setEulerAngles({90, 0, 0});
  icon.transform().setLocalScale(vec3(5));
  SpriteRenderer& sprite = icon.addComponent<SpriteRenderer>(nullptr, vec2(1, 2));
  sprite.setBillboard(false);
  sprite.setFlipX(true);
  const FrameData& frame = step();
  ASSERT_EQ(frame.sprites.size(), 1u);
  const WorldSprite& s = frame.sprites[0];
  EXPECT_EQ(s.position, vec3(3, 2, 1));
  EXPECT_LT(glm::distance(s.size, vec2(5, 10)), 1e-4f);
  EXPECT_FALSE(s.billboard);
  // A turn of 90 degrees about X takes +Z to -Y, so the sprite lies flat.
  EXPECT_LT(glm::distance(s.orientation * vec3(0, 0, 1), vec3(0, -1, 0)), 1e-5f);
  EXPECT_EQ(s.uvRect, vec4(1, 0, 0, 1));
}

// Map markers and glows fade out as UI does: a fade reaches every sprite below the object and
// the frame carries the faded colour.
TEST_F(FrameCollect, FadeTweensFadeSprites) {
  tween::install(world);
  GameObject& marker = object("marker");
  SpriteRenderer& own = marker.addComponent<SpriteRenderer>(nullptr);
  own.setColor({1, 0, 0, 0.8f});
  GameObject& glow = object("glow", vec3(0), &marker.transform());
  SpriteRenderer& below = glow.addComponent<SpriteRenderer>(nullptr);
  tween::fadeTo(marker,
                tween::Options().set("alpha", 0.0f).set("time", 0.5f).set("easetype", "linear"));
  // 15 counted steps of 1/60 s are 0.25 s of the 0.5 s fade, taking 0.8 to 0.4 and 1 to 0.5.
  for (int i = 0; i < 16; ++i) step();    // the first step counts no time
  EXPECT_NEAR(own.alpha(), 0.4f, 0.02f);  // half way, from its own alpha
  EXPECT_NEAR(below.alpha(), 0.5f, 0.02f);
  // Now 31 steps have counted, about 0.517 s, so the fade is over and alpha is exactly 0.
  for (int i = 0; i < 16; ++i) step();
  const FrameData& frame = frames.back();
  ASSERT_EQ(frame.sprites.size(), 2u);
  for (const WorldSprite& s : frame.sprites) EXPECT_EQ(s.color.a, 0.0f);
  EXPECT_EQ(vec3(own.color()), vec3(1, 0, 0));  // the colour itself stays
}

// Lighting comes from one source as a whole and is not merged. The defaults have fog off, yet fog
// is on once dusk applies, because dusk keeps its own enabled value.
TEST_F(FrameCollect, FirstLiveSceneLightingWinsElseTheDefaults) {
  system().defaultLighting().fog.enabled = false;
  EXPECT_FALSE(step().fog.enabled);

  LightingSettings dusk;
  dusk.sun.color = {1, 0.5f, 0.2f};
  dusk.fog.start = 20;
  GameObject& first = object("lighting");
  first.addComponent<SceneLighting>(dusk);
  LightingSettings noon;
  noon.sun.color = {1, 1, 1};
  object("other lighting").addComponent<SceneLighting>(noon);
  const FrameData& frame = step();
  EXPECT_EQ(frame.sun.color, vec3(1, 0.5f, 0.2f));
  EXPECT_EQ(frame.fog.start, 20);
  EXPECT_TRUE(frame.fog.enabled);

  // Hiding the winner passes the choice to the next live component, not straight to the defaults.
  first.setActive(false);
  EXPECT_EQ(step().sun.color, vec3(1, 1, 1));
}

TEST_F(FrameCollect, UiProviderAndDebugLinesJoinTheFrame) {
  system().setUiProvider([] {
    UiDrawList list;
    list.add(UiImage{});
    return list;
  });
  int calls = 0;
  const int handle = system().addDebugProvider([&](DebugDraw& draw) {
    ++calls;
    draw.box({0, 1, 0}, vec3(0.5f), quat(1, 0, 0, 0), {0, 1, 0, 1});
  });
  // The two points both lie at the origin, but a count of two is enough for a strip to be
  // collected.
  object("path").addComponent<LineRenderer>().setPositionCount(2);

  EXPECT_EQ(step().ui.commands.size(), 1u);
  EXPECT_EQ(calls, 0);  // the debug view is off
  EXPECT_EQ(frames.back().lines.size(), 1u);

  system().setDebugView(true);
  const FrameData& frame = step();
  EXPECT_EQ(calls, 1);
  // The path, then the box: two closed rings and four uprights.
  ASSERT_EQ(frame.lines.size(), 7u);
  EXPECT_TRUE(frame.lines[1].loop);
  EXPECT_EQ(frame.lines[1].points.size(), 4u);
  // The box has its centre at y 1 and half extents of 0.5, so an upright runs from y 0.5 to 1.5.
  // Index 6 is the last: path 0, rings 1 and 2, uprights 3 to 6.
  EXPECT_EQ(frame.lines[6].points, (std::vector<vec3>{{-0.5f, 0.5f, 0.5f}, {-0.5f, 1.5f, 0.5f}}));

  // The debug view stays on, so the drop from 7 lines to 1 comes from removing the provider.
  system().removeDebugProvider(handle);
  EXPECT_EQ(step().lines.size(), 1u);
}

TEST_F(FrameCollect, QualityIsClampedAndReported) {
  std::vector<int> told;
  system().setQualityListener([&](int level, bool) { told.push_back(level); });
  EXPECT_EQ(system().quality(), 1);
  EXPECT_EQ(system().graphicsMemoryMegabytes(), SceneRenderSystem::kDefaultGraphicsMemoryMegabytes);
  // Going to 0 first makes the clamped request visible: 3 becomes 1, a real change, and the
  // listener is told the level applied, not the one asked for.
  system().setQuality(0);
  system().setQuality(3);
  EXPECT_EQ(system().quality(), 1);
  EXPECT_TRUE(logContains("level 3 is out of range"));
  EXPECT_EQ(told, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace eng::test
