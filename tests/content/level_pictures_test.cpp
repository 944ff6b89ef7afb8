// The level page's pictures: drawn from the city once, kept on disk under the city's
// fingerprint and read back after that; plain cards where nothing can draw.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>

#include "content/menu/level_pictures.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/snapshot.h"

namespace {

namespace fs = std::filesystem;

// Points XDG_CACHE_HOME at a directory of this process alone, so each test starts with an empty
// picture cache and the user's own cache is left as it was.
class LevelPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    // The process id keeps test processes that run side by side apart; the removal after it clears
    // what an earlier process with the same id may have left.
    cache_ = fs::temp_directory_path() / ("stomp-pictures-" + std::to_string(::getpid()));
    fs::remove_all(cache_);
    const char* kept = std::getenv("XDG_CACHE_HOME");
    // Copied into a string because the setenv below may invalidate the pointer getenv gave.
    if (kept) keptCache_ = kept;
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
  }
  void TearDown() override {
    // The drawer captures the test body's locals by reference, and those are gone by now, so it
    // must not stay installed.
    eng::setSnapshotDrawer(nullptr);
    if (keptCache_) {
      setenv("XDG_CACHE_HOME", keptCache_->c_str(), 1);
    } else {
      unsetenv("XDG_CACHE_HOME");
    }
    fs::remove_all(cache_);
  }

  static std::vector<MenuScript::Leveldata> emptyTable() {
    return std::vector<MenuScript::Leveldata>(15);
  }
  // A missing directory counts as zero files, since opening a directory_iterator on it would
  // throw.
  std::size_t cachedFiles() const {
    const fs::path dir = cache_ / "stomp" / "levels";
    if (!fs::exists(dir)) return 0;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }

  fs::path cache_;
  std::optional<std::string> keptCache_;
};

// With no drawer set, each level gets a card 256 wide instead of a 480 x 360 picture. Nothing goes
// to disk, so a later run that can draw does not find cards in place of pictures.
TEST_F(LevelPictures, WithoutARendererEveryLevelGetsAPlainCard) {
  std::vector<MenuScript::Leveldata> levels = emptyTable();
  content::fillLevelPictures(levels);
  for (const MenuScript::Leveldata& level : levels) {
    ASSERT_TRUE(level.lvlimage);
    EXPECT_EQ(level.lvlimage->width, 256);
  }
  EXPECT_NE(levels[0].lvlimage->rgba(), levels[1].lvlimage->rgba());
  EXPECT_EQ(cachedFiles(), 0u);
}

TEST_F(LevelPictures, TheCityIsDrawnOnceThenReadFromTheCache) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::WindowConfig config;
  config.offscreen = true;
  config.width = 640;
  config.height = 480;
  std::string error;
  auto window = eng::Window::open(config, &error);
  ASSERT_NE(window, nullptr) << error;
  auto renderer = eng::GlRenderer::create({}, &error);
  ASSERT_NE(renderer, nullptr) << error;
  int drawn = 0;
  // Counts the calls, so a picture read back from disk can be told from one drawn again.
  eng::setSnapshotDrawer([&](const eng::FrameData& frame, int width, int height) {
    ++drawn;
    renderer->render(frame, width, height);
    return renderer->readPixels(width, height);
  });

  std::vector<MenuScript::Leveldata> first = emptyTable();
  content::fillLevelPictures(first);
  EXPECT_EQ(drawn, 15);
  EXPECT_EQ(cachedFiles(), 15u);
  ASSERT_TRUE(first[0].lvlimage);
  EXPECT_EQ(first[0].lvlimage->width, 480);
  EXPECT_EQ(first[0].lvlimage->height, 360);
  EXPECT_NE(first[0].lvlimage->rgba(), first[6].lvlimage->rgba());  // another street

  std::vector<MenuScript::Leveldata> second = emptyTable();
  content::fillLevelPictures(second);
  EXPECT_EQ(drawn, 15);  // nothing drawn again
  ASSERT_TRUE(second[6].lvlimage);
  EXPECT_EQ(second[6].lvlimage->rgba(), first[6].lvlimage->rgba());

  // A damaged file is drawn again.
  const fs::path dir = cache_ / "stomp" / "levels";
  // Directory order is unspecified, so this may be any level's file. The test needs only that one
  // of the 15 is spoiled: one more drawing makes 16.
  const fs::path damaged = fs::directory_iterator(dir)->path();
  std::ofstream(damaged, std::ios::trunc) << "not a picture";
  std::vector<MenuScript::Leveldata> third = emptyTable();
  content::fillLevelPictures(third);
  EXPECT_EQ(drawn, 16);
}

// The fingerprint follows what is drawn: the same city gives the same one, a moved or
// recoloured piece another.
TEST(CityFingerprint, ChangesWithWhatTheCityShows) {
  // The colour goes into the mesh and the position into the world matrix, so the checks below vary
  // each apart from the other.
  const auto frameWith = [](glm::vec3 at, glm::vec4 colour) {
    eng::FrameData frame;
    eng::DrawItem item;
    item.mesh = eng::MeshBuilder().box({0, 0, 0}, {1, 1, 1}, colour).build();
    item.world = glm::translate(glm::mat4(1), at);
    frame.items.push_back(item);
    return frame;
  };
  const std::uint64_t base = content::cityFingerprint(frameWith({0, 0, 0}, {1, 0, 0, 1}));
  // Each call builds a new mesh, so an equal fingerprint must come from the content and not from
  // the mesh's address.
  EXPECT_EQ(content::cityFingerprint(frameWith({0, 0, 0}, {1, 0, 0, 1})), base);
  EXPECT_NE(content::cityFingerprint(frameWith({0, 0, 1}, {1, 0, 0, 1})), base);
  EXPECT_NE(content::cityFingerprint(frameWith({0, 0, 0}, {0, 1, 0, 1})), base);
  eng::FrameData darker = frameWith({0, 0, 0}, {1, 0, 0, 1});
  // The pieces are the same here; only the light on them differs.
  darker.sun.intensity = 0.3f;
  EXPECT_NE(content::cityFingerprint(darker), base);
}

}  // namespace
