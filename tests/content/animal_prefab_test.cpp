// The animal prefabs: what the contact tables and RoamAnim1 rely on, for every kind, and a
// picture of the whole herd (stomp-animal-gallery.png in the temp folder) in which each
// animal must show up in its own colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ambient/roam_anim1.h"
#include "content/city/city_lighting.h"
#include "content/life/animals.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_render_system.h"

namespace {

using content::AnimalKind;

class AnimalPrefab : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogEcho(false); }
  // Members are initialised in declaration order, so the handle must come before the reference
  // into it, and both before the dinosaur created in that world.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  // A bare object with no controller is enough here, since the animals only take it as the
  // dinosaur they watch.
  eng::GameObject& dino = eng::createObject(world, "Dino");
};

TEST_F(AnimalPrefab, EveryKindCarriesItsTagLooksClipsAndRoamer) {
  const struct {
    AnimalKind kind;
    const char* tag;
  } cases[] = {
      {AnimalKind::Stag, "Stag"},
      {AnimalKind::Zebra, "Zebra"},
      {AnimalKind::Sheep, "Sheep"},
      {AnimalKind::Cow, "Cow"},
      {AnimalKind::Bear, "Bear"},
      {AnimalKind::Apatosaurus, "DinoChild1"},
      {AnimalKind::Parasaurolophus, "DinoChild2"},
      {AnimalKind::Stegosaurus, "DinoChild3"},
      {AnimalKind::Ankylosaurus, "DinoChild5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    eng::GameObject& animal = content::placeAnimal(world, nullptr, c.kind, {{10, 0, 0}, 0}, &dino);
    EXPECT_EQ(animal.tag(), c.tag);
    // Wrapping the expected tag in std::string makes this a comparison of text rather than of
    // pointers.
    EXPECT_EQ(content::animalTag(c.kind), std::string(c.tag));
    auto* roam = animal.getComponent<RoamAnim1>();
    // Asserted because the next lines dereference it. A failure ends the test at this kind, and
    // SCOPED_TRACE names which one it was.
    ASSERT_NE(roam, nullptr);
    EXPECT_EQ(roam->Animal1.get(), &animal);
    EXPECT_EQ(roam->Dinos.get(), &dino);
    auto* clips = animal.getComponent<eng::Animation>();
    ASSERT_NE(clips, nullptr);
    for (const char* clip : {"IdleNew", "WalkNew", "RunNew", "DieNew"})
      EXPECT_NE(clips->state(clip), nullptr) << clip;
    // The order of the children is part of the contract: child 0 is the living figure and starts
    // active, child 1 starts hidden. The count is asserted first so that both indices exist.
    ASSERT_GE(animal.transform().childCount(), 2u);
    EXPECT_EQ(animal.transform().child(0).gameObject().name(), "Alive");
    EXPECT_TRUE(animal.transform().child(0).gameObject().activeSelf());
    EXPECT_FALSE(animal.transform().child(1).gameObject().activeSelf());
    EXPECT_NE(animal.getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_NE(animal.getComponent<eng::AudioSource>(), nullptr);
    // Standing on the ground, no taller than a person for the mammals and the young.
    const eng::vec3 size = animal.getComponent<eng::BoxCollider>()->size();
    EXPECT_GT(size.y, 0.6f);
    EXPECT_LT(size.y, 4.0f);
  }
}

// The clips address parts that exist, so the animal really moves its legs and falls over.
TEST_F(AnimalPrefab, ClipsMoveTheRigAndTheDeathLaysItOnItsSide) {
  dino.transform().setPosition({1000, 0, 0});  // out of sight: the clips are the test's alone
  for (const AnimalKind kind : content::allAnimalKinds()) {
    eng::GameObject& animal = content::placeAnimal(world, nullptr, kind, {{0, 0, 0}, 0}, &dino);
    SCOPED_TRACE(animal.name());
    auto& clips = *animal.getComponent<eng::Animation>();
    // Rigs differ in how they name their legs, so the second path is tried when the first finds
    // nothing. Paths are relative to the animal's root.
    eng::Transform* leg = animal.transform().find("Alive/LegFL");
    if (!leg) leg = animal.transform().find("Alive/LegL");
    ASSERT_NE(leg, nullptr);
    clips.play("WalkNew");
    // Read after play but before any frame, so the comparison covers the ten frames, a sixth of a
    // second, in which the clip runs.
    const eng::quat before = leg->localRotation();
    for (int i = 0; i < 10; ++i) eng::frame(world, 1.0f / 60);
    // The absolute value is needed because q and -q are the same rotation. Below 0.9999 the leg
    // has turned by more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(leg->localRotation(), before)), 0.9999f);
    clips.play("DieNew");
    // Ninety frames give the death clip 1.5 seconds to lay the body down. An up.y within 0.2 of
    // zero means a tilt of at least 78 degrees, to whichever side it falls.
    for (int i = 0; i < 90; ++i) eng::frame(world, 1.0f / 60);
    const eng::Transform& alive = animal.transform().child(0);
    EXPECT_LT(std::abs(alive.up().y), 0.2f);  // lying on its side
    // Every kind is placed at the origin, so this one is removed, with a frame to follow, before
    // the next takes its spot.
    eng::destroy(world, animal);
    eng::frame(world, 1.0f / 60);
  }
}

TEST(AnimalGallery, EveryAnimalStandsOutFromTheBackground) {
  constexpr int kWidth = 1800;
  constexpr int kHeight = 400;
  constexpr float kSpacing = 4.2f;
  eng::setLogEcho(false);
  // SDL reads this variable when its video starts, so it has to be set before the window is
  // opened.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world);
  // The same size as the window and the picture, so the camera's view is worked out for the 1800 x
  // 400 shape it is drawn in.
  render.setScreenSize({kWidth, kHeight});
  content::buildCityLighting(world);
  eng::GameObject& dino = eng::createObject(world, "Dino");
  dino.transform().setPosition({0, 0, 1000});  // far: they graze
  int i = 0;
  for (const AnimalKind kind : content::allAnimalKinds()) {
    // Side on, facing right.
    content::placeAnimal(world, nullptr, kind,
                         {{kSpacing * (static_cast<float>(i++) - 4), 0, 0}, 90}, &dino);
  }
  eng::GameObject& cameraObject = eng::createObject(world, "Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 2.5f, -24});
  cameraObject.transform().lookAt({0, 1.3f, 0});
  cameraObject.addComponent<eng::Camera>().setFieldOfView(25);
  eng::frame(world, 1.0f / 60);

  eng::WindowConfig config;
  config.offscreen = true;
  config.width = kWidth;
  config.height = kHeight;
  std::string error;
  // OpenGL calls need a current context, so the window comes before the renderer. Being declared
  // first, it is also destroyed last.
  auto window = eng::Window::open(config, &error);
  ASSERT_NE(window, nullptr) << error;
  auto renderer = eng::GlRenderer::create({}, &error);
  ASSERT_NE(renderer, nullptr) << error;
  renderer->render(render.collect(), kWidth, kHeight);
  const eng::Image image = renderer->readPixels(kWidth, kHeight);
  const std::string path =
      (std::filesystem::temp_directory_path() / "stomp-animal-gallery.png").string();
  // Written before the colour checks, so the picture is there to look at when one of them fails; a
  // failed write does not stop them either.
  EXPECT_TRUE(eng::writePng(path, image));

  // One pixel near a corner serves as the background colour for all the comparisons below.
  const glm::u8vec4 sky = image.pixel(2, kHeight - 3);
  for (int a = 0; a < content::kAnimalKindCount; ++a) {
    const int column = kWidth / 18 + a * kWidth / 9;
    int figure = 0;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; y += 2) {
      for (int x = column - 50; x < column + 50; x += 2) {
        const glm::u8vec4 p = image.pixel(x, y);
        // The 8 bit channels are promoted to int, so a difference can go negative before abs.
        // Differences of 20, 30 and 15 add up to 65 and count; 20 in each channel is exactly 60
        // and does not.
        figure +=
            std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 60 ? 1 : 0;
      }
    }
    // Stepping by 2 takes 100 rows of 50 samples, 5000 in all, so more than 3 percent of them must
    // differ from the background.
    EXPECT_GT(figure, 150) << content::animalKind(content::allAnimalKinds()[a]).name;
  }
}

}  // namespace
