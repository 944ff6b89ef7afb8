/*
 * Checks that a navigation mesh saved on disk is reused for identical input, and that changed
 * input, a damaged file or an unwritable directory leads to a fresh bake. The fixture gives each
 * test an empty temporary directory and a cleared log. Tests call NavMesh::loadOrBake on it, then
 * read the mesh's source, the files left behind and the log to tell which route was taken. The
 * first call for an input bakes and writes, so a test of reading has to make it first. The last
 * test uses no files, only environment variables that it restores.
 */
#include "engine/nav/nav_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/core/log.h"
#include "engine/nav/nav_fixtures.h"
#include "engine/nav/nav_mesh.h"

namespace {

namespace fs = std::filesystem;
using eng::NavMesh;

class NavCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    // The log outlives a single test, so lines from an earlier one could satisfy logContains here.
    eng::clearLog();
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("stomp-nav-test-" + std::to_string(seed()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> cacheFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path());
    return files;
  }

  fs::path dir_;
};

std::vector<char> readFile(const fs::path& path) {
  // A file that can't be opened gives an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::vector<char>& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller reads the file back.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Works only for meshes of wallWorld. The straight line is 20 units, but even hugging the wall's
// corners takes 2 * sqrt(10^2 + 9.5^2) + 1 = 28.6, so a length above 28 shows that the wall is in
// the mesh.
void expectWorks(const NavMesh& mesh) {
  ASSERT_TRUE(mesh.valid());
  EXPECT_TRUE(mesh.samplePosition({0, 0, -10}, 1.0f));
  const std::optional<eng::NavPath> path = mesh.findPath({0, 0, -10}, {0, 0, 10});
  ASSERT_TRUE(path);
  EXPECT_GT(path->length, 28.0f);
}

TEST_F(NavCacheTest, SecondLoadComesFromTheCacheAndMatchesTheBake) {
  const eng::NavInput input = navtest::wallWorld();
  const NavMesh baked = NavMesh::loadOrBake(input, dir_);
  EXPECT_EQ(baked.source(), NavMesh::Source::Baked);
  ASSERT_EQ(cacheFiles().size(), 1u);
  EXPECT_EQ(cacheFiles()[0], eng::navCacheFile(dir_, eng::hashNavInput(input)));

  const NavMesh cached = NavMesh::loadOrBake(input, dir_);
  EXPECT_EQ(cached.source(), NavMesh::Source::Cache);
  EXPECT_TRUE(eng::logContains("loaded navigation mesh from cache"));
  expectWorks(cached);
  const std::vector<eng::NavDebugTriangle> a = baked.debugTriangles(), b = cached.debugTriangles();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Exact comparison, without tolerance: the cache must give back the same floats, not nearly
    // the same.
    EXPECT_EQ(a[i].a, b[i].a);
    EXPECT_EQ(a[i].area, b[i].area);
  }
}

TEST_F(NavCacheTest, ChangedInputBakesAgainUnderItsOwnKey) {
  eng::NavInput input = navtest::wallWorld();
  NavMesh::loadOrBake(input, dir_);
  const std::uint64_t before = eng::hashNavInput(input);

  input.settings.threads = 3;  // how it is baked is not what is baked
  EXPECT_EQ(eng::hashNavInput(input), before);

  const std::vector<std::function<void(eng::NavInput&)>> changes = {
      [](eng::NavInput& in) { in.pieces[0].positions[0].y += 0.01f; },
      [](eng::NavInput& in) { in.pieces[0].area = 4; },
      [](eng::NavInput& in) { in.pieces[1].walkable = true; },
      [](eng::NavInput& in) { in.settings.agentRadius = 0.8f; },
      [](eng::NavInput& in) { in.pieces.pop_back(); },
  };
  // Starts at 1 for the unchanged bake above and reaches 6 after five changes. Older entries must
  // stay, and two changes sharing a key would fail, as the second would load from the cache.
  std::size_t files = 1;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    eng::NavInput changed = navtest::wallWorld();
    changes[i](changed);
    EXPECT_NE(eng::hashNavInput(changed), before);
    EXPECT_EQ(NavMesh::loadOrBake(changed, dir_).source(), NavMesh::Source::Baked);
    EXPECT_EQ(cacheFiles().size(), ++files);
  }
}

struct Damage {
  const char* name;
  std::function<void(std::vector<char>&)> apply;
};

TEST_F(NavCacheTest, DamagedFilesAreBakedAgainAndRewritten) {
  // The single-byte edits at offsets 0, 8, 12 and 16 hit separate header fields, and a cut to 10
  // bytes ends between them. Appended bytes leave the whole original in place, so the reader must
  // also notice that the file is too long.
  const Damage damages[] = {
      {"payload byte flipped", [](std::vector<char>& f) { f[f.size() / 2] ^= 0x40; }},
      {"last byte flipped", [](std::vector<char>& f) { f.back() ^= 0x01; }},
      {"magic flipped", [](std::vector<char>& f) { f[0] ^= 0x20; }},
      {"version changed", [](std::vector<char>& f) { f[8] += 1; }},
      {"input hash changed", [](std::vector<char>& f) { f[16] ^= 0x10; }},
      {"tile count changed", [](std::vector<char>& f) { f[12] += 1; }},
      {"truncated to half", [](std::vector<char>& f) { f.resize(f.size() / 2); }},
      {"truncated inside the header", [](std::vector<char>& f) { f.resize(10); }},
      {"empty", [](std::vector<char>& f) { f.clear(); }},
      {"garbage appended", [](std::vector<char>& f) { f.insert(f.end(), 64, 'x'); }},
  };
  const eng::NavInput input = navtest::wallWorld();
  NavMesh::loadOrBake(input, dir_);
  const fs::path file = eng::navCacheFile(dir_, eng::hashNavInput(input));
  const std::vector<char> intact = readFile(file);
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    eng::clearLog();
    // Each round starts from the intact bytes, so damages don't add up.
    std::vector<char> bytes = intact;
    damage.apply(bytes);
    writeFile(file, bytes);
    // Must come before loadOrBake, which replaces the damaged file.
    const eng::NavCacheRead read = eng::readNavCache(file, eng::hashNavInput(input));
    EXPECT_EQ(read.status, eng::NavCacheStatus::Damaged);

    const NavMesh rebuilt = NavMesh::loadOrBake(input, dir_);
    EXPECT_EQ(rebuilt.source(), NavMesh::Source::Baked);
    EXPECT_TRUE(eng::logContains("is damaged"));
    expectWorks(rebuilt);
    // Baking the same input again has to produce the same file, byte for byte.
    EXPECT_EQ(readFile(file), intact);
    EXPECT_EQ(NavMesh::loadOrBake(input, dir_).source(), NavMesh::Source::Cache);
  }
}

TEST_F(NavCacheTest, UnwritableCacheDirectoryStillGivesAMesh) {
  // A regular file stands where a parent directory is needed, so creating the directory fails
  // whatever the user's permissions.
  const fs::path blocker = dir_ / "file";
  writeFile(blocker, {'x'});
  const NavMesh mesh = NavMesh::loadOrBake(navtest::wallWorld(), blocker / "nav");
  EXPECT_EQ(mesh.source(), NavMesh::Source::Baked);
  expectWorks(mesh);
  EXPECT_TRUE(eng::logContains("could not write"));
}

TEST(NavCacheDir, FollowsXdgCacheHomeThenHome) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the strings getenv points to. Afterwards
  // the pointers serve only to tell unset from empty. The checks are EXPECT, not ASSERT, so a
  // failure still reaches the restoring lines.
  const std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
  setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
  EXPECT_EQ(eng::defaultNavCacheDir(), fs::path("/xdg/cache/stomp/nav"));
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", "/home/dino", 1);
  EXPECT_EQ(eng::defaultNavCacheDir(), fs::path("/home/dino/.cache/stomp/nav"));
  xdg ? setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
