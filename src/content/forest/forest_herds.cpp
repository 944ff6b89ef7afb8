#include "content/forest/forest_herds.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>

#include "content/forest/forest_plan.h"
#include "content/life/animals.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/rigidbody.h"

namespace content {

namespace plan = forest_plan;
using eng::vec2;

namespace {

constexpr std::uint32_t kHerdSeed = 7031;
// Light enough that a push along the dinosaur's travel sends it flying.
constexpr float kAnimalMass = 1;

// An upright body: code turns the animal, collisions never tip it.
void giveBody(eng::GameObject& animal) {
  auto& body = animal.addComponent<eng::Rigidbody>();
  body.setMass(kAnimalMass);
  body.setFreezeRotation({true, true, true});
}

}  // namespace

std::vector<eng::GameObject*> buildForestHerds(eng::World& world, eng::GameObject& dinosaur) {
  std::vector<eng::GameObject*> animals;
  eng::GameObject& root = eng::createObject(world, "Herds");
  std::mt19937 rng{kHerdSeed};
  std::uniform_real_distribution<float> unit(0, 1);
  for (const plan::Clearing& glade : plan::clearings()) {
    for (int n = 0; n < glade.herd.count; ++n) {
      // Spread over the glade's inner part, a few units apart.
      const float angle = glm::two_pi<float>() * (static_cast<float>(n) + unit(rng) * 0.5f) /
                          static_cast<float>(glade.herd.count);
      const float reach = glade.radius * (0.25f + 0.4f * unit(rng));
      const vec2 at = glade.centre + vec2(std::cos(angle), std::sin(angle)) * reach;
      const float yaw = unit(rng) * 360;
      eng::GameObject& animal =
          placeAnimal(world, &root.transform(), glade.herd.kind,
                      {{at.x, plan::groundHeight(at) + 0.05f, at.y}, yaw}, &dinosaur);
      giveBody(animal);
      animals.push_back(&animal);
    }
  }
  return animals;
}

}  // namespace content
