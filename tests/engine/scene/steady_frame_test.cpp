// Once a scene has settled, collecting a frame must not touch the heap: the city draws
// thousands of renderers every frame.

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/line_renderer.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite_renderer.h"
#include "scene_fixture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of this test program; only the difference across a collect matters.
// The address sanitizer brings its own allocator, so the count is only taken without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;
// GCC takes the malloc/free pair of a replaced operator new/delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace eng::test {
namespace {

using SteadyFrame = SceneTest;

TEST_F(SteadyFrame, CollectingASettledSceneAllocatesNothing) {
  if (!kCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  system().setSink(nullptr);
  camera("main", {0, 5, -15}, "MainCamera");
  camera("map", {0, 800, 0}).setDepth(1);
  const MeshRef mesh = cube();
  for (int i = 0; i < 500; ++i) {
    object("prop", {i % 20, 0, i / 20}).addComponent<MeshRenderer>(mesh);
  }
  for (int i = 0; i < 5; ++i) {
    LineRenderer& line = object("path").addComponent<LineRenderer>();
    line.setUseWorldSpace(i % 2 == 0);
    line.setPositionCount(10 + i);
    object("icon").addComponent<SpriteRenderer>();
  }
  ParticleLook puff;
  puff.lifetime = 0.45f;
  ParticleEffect& smoke = object("smoke").addComponent<ParticleEffect>(puff);
  smoke.setLoop(true);
  smoke.setBurstInterval(0.1f);

  for (int i = 0; i < 20; ++i) eng::frame(world, 0.05f);  // lists reach their size
  const long before = allocations.load();
  for (int i = 0; i < 10; ++i) {
    eng::frame(world, 0.05f);
    system().collect();
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(system().lastFrame().items.size(), 500u);
  EXPECT_FALSE(system().lastFrame().particles.empty());
}

}  // namespace
}  // namespace eng::test
