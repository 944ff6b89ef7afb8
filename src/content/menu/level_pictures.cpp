#include "content/menu/level_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "content/city/city_scenery.h"
#include "content/city/district.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/fingerprint.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/platform/png_reader.h"
#include "engine/platform/png_writer.h"
#include "engine/render/frame_data.h"
#include "engine/render/snapshot.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_render_system.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using eng::vec3;
using eng::vec4;

constexpr int kWidth = 480;
constexpr int kHeight = 360;
// Part of every cache key: a change to how the pictures are framed makes new ones.
constexpr std::uint64_t kFramingVersion = 1;

// ---- Plain cards, where nothing can draw the city. ----

// A sky over a row of towers, tinted per level so each card is told apart at a glance.
eng::TextureRef plainCard(int level) {
  constexpr int kCardWidth = 256;
  constexpr int kCardHeight = 192;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kCardWidth * kCardHeight * 4));
  const float hue = static_cast<float>(level) / 15.0f;
  const vec4 top{0.25f + 0.3f * hue, 0.45f, 0.80f - 0.3f * hue, 1};
  const vec4 bottom{0.98f, 0.70f - 0.2f * hue, 0.45f, 1};
  for (int y = 0; y < kCardHeight; ++y) {
    for (int x = 0; x < kCardWidth; ++x) {
      const float t = static_cast<float>(y) / kCardHeight;
      vec4 colour = top + (bottom - top) * t;
      const int column = x / 16;
      const float height =
          0.25f + 0.35f * std::fabs(std::sin(static_cast<float>(column * 7 + level * 3)));
      if (t > 1 - height && (x % 16) < 13) colour = {0.14f, 0.16f, 0.26f, 1};
      if (t > 0.88f) colour = {0.22f, 0.23f, 0.25f, 1};
      const std::size_t i = static_cast<std::size_t>(y * kCardWidth + x) * 4;
      rgba[i] = static_cast<std::uint8_t>(colour.r * 255);
      rgba[i + 1] = static_cast<std::uint8_t>(colour.g * 255);
      rgba[i + 2] = static_cast<std::uint8_t>(colour.b * 255);
      rgba[i + 3] = 255;
    }
  }
  return std::make_shared<eng::Texture>(kCardWidth, kCardHeight, std::move(rgba));
}

// ---- The city's fingerprint: what the pictures show. ----

std::uint64_t meshPrint(const eng::Mesh& mesh) {
  eng::Fingerprint print;
  print.addAll(mesh.positions);
  print.addAll(mesh.colors);
  print.addAll(mesh.indices);
  return print.value();
}

}  // namespace

// Every mesh, its place and colour, every texture and the light: change any of them (a new
// district, a prop moved, a new colour) and the pictures are drawn again.

std::uint64_t cityFingerprint(const eng::FrameData& frame) {
  eng::Fingerprint print;
  print.add(kFramingVersion);
  std::unordered_map<const eng::Mesh*, std::uint64_t> meshes;
  for (const eng::DrawItem& item : frame.items) {
    const auto [at, fresh] = meshes.try_emplace(item.mesh.get(), 0);
    if (fresh && item.mesh) at->second = meshPrint(*item.mesh);
    print.add(at->second);
    print.add(item.world);
    print.add(item.color);
    print.add(item.layer);
    if (item.texture) print.addAll(item.texture->rgba());
  }
  eng::visitLight(frame, [&print](const auto& value) { print.add(value); });
  return print.value();
}

namespace {

// ---- Drawing and the disk cache. ----

fs::path cacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "stomp" / "levels";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return fs::path(home) / ".cache" / "stomp" / "levels";
  std::error_code ec;
  return fs::temp_directory_path(ec) / "stomp" / "levels";
}

fs::path pictureFile(std::uint64_t print, int level) {
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-level%02d.png", static_cast<unsigned long long>(print),
                level);
  return cacheDir() / name;
}

eng::TextureRef textureOf(eng::Image image) {
  return std::make_shared<eng::Texture>(image.width, image.height, std::move(image.rgba));
}

// The view from behind and above the dinosaur's start, along its heading.
void aim(eng::Transform& camera, const StartPoint& start) {
  // The dinosaur stands turned by the heading about up and travels along its own +X.
  const vec3 ahead = eng::fromEuler({0, start.heading, 0}) * vec3(1, 0, 0);
  const vec3 ground{start.position.x, 0, start.position.y};
  camera.setPosition(ground - ahead * 38.0f + vec3(0, 26, 0));
  camera.lookAt(ground + ahead * 45.0f + vec3(0, 4, 0));
}

// One picture, from the cache when it holds one for this city, else drawn and stored.
eng::TextureRef picture(eng::World& city, eng::GameObject& camera, std::uint64_t print, int level,
                        const StartPoint& start) {
  const fs::path file = pictureFile(print, level);
  if (std::optional<eng::Image> cached = eng::readPng(file);
      cached && cached->width == kWidth && cached->height == kHeight) {
    return textureOf(std::move(*cached));
  }
  aim(camera.transform(), start);
  std::optional<eng::Image> drawn =
      eng::snapshot(eng::SceneRenderSystem::of(city).collect(), kWidth, kHeight);
  if (!drawn) return nullptr;
  // Written under another name and renamed, so a picture cut short is never read back.
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const fs::path part = file.string() + ".part";
  if (!ec && eng::writePng(part.string(), *drawn)) fs::rename(part, file, ec);
  if (ec || !fs::exists(file)) {
    fs::remove(part, ec);
    eng::logWarning("menu: cannot keep the picture of level " + std::to_string(level) + " in '" +
                    file.string() + "'; it is drawn again next time");
  }
  return textureOf(std::move(*drawn));
}

// The city is built once, off to the side in a world of its own, and drawn from each start.
void drawCityPictures(std::vector<MenuScript::Leveldata>& levels) {
  const eng::WorldHandle ownedCity = eng::makeWorld();
  eng::World& city = *ownedCity;
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(city);
  render.setScreenSize({kWidth, kHeight});
  buildCityScenery(city);
  eng::GameObject& camera = eng::createObject(city, "PictureCamera");
  camera.setTag("MainCamera");
  auto& lens = camera.addComponent<eng::Camera>();
  lens.setFieldOfView(50);
  lens.setFarClipPlane(700);
  const std::uint64_t print = cityFingerprint(render.collect());
  const std::vector<StartPoint>& starts = levelStartPoints();
  for (std::size_t i = 0; i < levels.size() && i < starts.size(); ++i) {
    if (!levels[i].lvlimage) {
      levels[i].lvlimage = picture(city, camera, print, static_cast<int>(i) + 1, starts[i]);
    }
  }
}

}  // namespace

void fillLevelPictures(std::vector<MenuScript::Leveldata>& levels) {
  const bool missing =
      std::any_of(levels.begin(), levels.end(),
                  [](const MenuScript::Leveldata& level) { return !level.lvlimage; });
  // Once a run has its pictures, later visits to the menu need not build the city again.
  if (missing && eng::canSnapshot()) drawCityPictures(levels);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].lvlimage) levels[i].lvlimage = plainCard(static_cast<int>(i) + 1);
  }
}

}  // namespace content
