// Physics cost in a city-sized world: 3,000 static buildings, 200 dynamic props, 100 triggers.
// Each figure has a raw-Bullet twin over the same layout, so the overhead of our layer (event
// detection, ids, filtering) reads as a ratio of medians.
//
//   bench_physics --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using eng::vec3;

// Deterministic layout numbers, so both worlds get the same city.
class Dice {
 public:
  // The same seed gives the same sequence of numbers, provided the calls to range() come in the
  // same order.
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  float range(float low, float high) {
    // The unsigned state wraps at 32 bits, which is well defined. Only its upper 24 bits are used:
    // a float holds them exactly, and dividing by 2^24 (16777216) turns them into a fraction of
    // the span from low to high.
    state_ = state_ * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_;
};

// `size` holds full edge lengths, not half extents; the raw Bullet side has to halve it for its
// box shape.
struct Box {
  vec3 centre;
  vec3 size;
};

// Plain layout data without any physics, so that each of the three worlds below can be built from
// the same boxes in its own way.
struct City {
  Box ground;
  std::vector<Box> buildings;
  std::vector<Box> props;
  std::vector<Box> triggers;
};

// 55 x 55 is 3,025 cells, so the cap of 3,000 stops the loop in the last row: 54 full rows make
// 2,970 and the last row gets 30.
constexpr int kBlocks = 55;           // 55 x 55 grid, the first 3,000 cells get a building
constexpr float kBlockPitch = 20.0f;  // building plot plus street
// Steps are counted from zero, warm-up included, so kicks fall on steps 0, 50, 100 and so on.
constexpr int kStepsPerKick = 50;

City makeCity() {
  Dice dice(7);
  City city;
  // 55 * 20 * 0.5 = 550, so the grid runs from -550 to 550 on both axes.
  const float half = kBlocks * kBlockPitch * 0.5f;
  // One unit thick and centred at -0.5, the ground has its top at y = 0. Its side is 2 * 550 + 100
  // = 1,200, which leaves 50 units beyond the grid on each side.
  city.ground = {{0, -0.5f, 0}, {2 * half + 100, 1, 2 * half + 100}};
  for (int i = 0; i < kBlocks * kBlocks && city.buildings.size() < 3000; ++i) {
    const int column = i % kBlocks, row = i / kBlocks;
    // The extra half puts the building in the middle of its cell: column 0 gives -540, column 27
    // gives 0.
    const float x = -half + (static_cast<float>(column) + 0.5f) * kBlockPitch;
    const float z = -half + (static_cast<float>(row) + 0.5f) * kBlockPitch;
    // Braces make the three draws run left to right. As arguments in parentheses their order would
    // be open, and the layout could differ between compilers.
    const vec3 size{dice.range(8, 14), dice.range(5, 40), dice.range(8, 14)};
    city.buildings.push_back({{x, size.y * 0.5f, z}, size});
  }
  // Props and triggers along the streets near the centre, where the dinosaur plays.
  for (int i = 0; i < 200; ++i) {
    const float street = -200 + kBlockPitch * static_cast<float>(i % 20);
    const vec3 size{dice.range(0.5f, 2), dice.range(0.5f, 2), dice.range(0.5f, 2)};
    city.props.push_back({{street, dice.range(1, 6), dice.range(-200, 200)}, size});
  }
  for (int i = 0; i < 100; ++i) {
    // Zones sit halfway between building columns: -190 lies between the centres -200 and -180.
    // Buildings are at most 14 wide, so the gap there is at least 6, the width of a zone.
    const float street = -190 + kBlockPitch * static_cast<float>(i % 20);
    city.triggers.push_back({{street, 2, dice.range(-200, 200)}, {6, 4, 6}});
  }
  return city;
}

// Every prop gets a shove now and then so that nothing falls asleep.
vec3 kick(int prop, int round) {
  // The seed depends only on prop and step, so a prop gets the same kick in each world however
  // many numbers were drawn before. Prop 2 at step 50 seeds with 2 * 7919 + 50 = 15,888.
  Dice dice(static_cast<std::uint32_t>(prop * 7919 + round));
  return {dice.range(-4, 4), dice.range(2, 6), dice.range(-4, 4)};
}

struct Ray {
  vec3 origin;
  vec3 direction;
};

std::vector<Ray> makeRays() {
  Dice dice(11);
  std::vector<Ray> rays;
  for (int i = 0; i < 1000; ++i) {
    const vec3 origin{dice.range(-300, 300), dice.range(1, 20), dice.range(-300, 300)};
    // Directions are not unit length. The raw twin normalises them itself before scaling to
    // kRayLength; our rayCast is handed direction and length separately.
    const vec3 direction{dice.range(-1, 1), dice.range(-0.2f, 0.05f), dice.range(-1, 1)};
    rays.push_back({origin, direction});
  }
  return rays;
}

constexpr float kRayLength = 150;

// ---- our world ---------------------------------------------------------------------------

struct OurCity {
  eng::PhysicsWorld world;
  // Kept in the order of City::props, because the index picks the kick; another order would give
  // the twins different motion.
  std::vector<eng::BodyId> props;
  int steps = 0;

  OurCity() {
    const City city = makeCity();
    const auto addBox = [this](const Box& box, bool trigger) {
      eng::BoxDesc desc;
      desc.size = box.size;
      desc.pose.position = box.centre;
      desc.trigger = trigger;
      return world.addBox(desc);
    };
    addBox(city.ground, false);
    for (const Box& building : city.buildings) addBox(building, false);
    for (const Box& trigger : city.triggers) addBox(trigger, true);
    for (const Box& prop : city.props) {
      // A prop takes two calls: first its box as a collider, then a body made of that one collider
      // and posed at the same centre.
      const eng::ColliderId parts[] = {addBox(prop, false)};
      props.push_back(world.addBody(parts, eng::Pose{prop.centre}));
    }
    // Warm-up before any timing, with kicks at steps 0 and 50. It ends with steps = 100, so the
    // first timed step is a kick step.
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    // The kick goes in before the simulation step, so the same step already moves the props with
    // it. The other two worlds keep this order.
    if (steps % kStepsPerKick == 0)
      for (std::size_t i = 0; i < props.size(); ++i)
        world.addForce(props[i], kick(static_cast<int>(i), steps), eng::ForceMode::VelocityChange);
    world.step(eng::Time::kPhysicsStep);
    ++steps;
  }
};

// ---- raw Bullet --------------------------------------------------------------------------

struct RawCity {
  // Declaration order matters: the world takes the addresses of the four members above it, so they
  // must be built before it and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // Bullet does not own shapes or objects. Shapes are declared before objects so that they outlive
  // the bodies that point to them.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  // Borrowed pointers into `objects`, which owns the bodies.
  std::vector<btRigidBody*> props;
  int steps = 0;

  RawCity() {
    const City city = makeCity();
    // Tuned as we tune ours: statics are not re-boxed every step.
    world.setForceUpdateAllAabbs(false);
    // Set before the props are added: Bullet hands a dynamic body the world's gravity in
    // addRigidBody.
    world.setGravity(btVector3(0, -9.81f, 0));
    addStatic(city.ground);
    for (const Box& building : city.buildings) addStatic(building);
    for (const Box& trigger : city.triggers) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape(trigger));
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at(trigger)));
      // Without contact response the zone reports overlaps but pushes nothing away.
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // The mask clears the static bit, so zones are not paired with the ground or the buildings.
      world.addCollisionObject(object.get(), btBroadphaseProxy::SensorTrigger,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      objects.push_back(std::move(object));
    }
    for (const Box& prop : city.props) {
      btCollisionShape* box = shape(prop);
      // A body with mass needs its inertia from the shape; the mass of 1 must match the one given
      // to the construction info.
      btVector3 inertia;
      box->calculateLocalInertia(1, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, box, inertia);
      info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at(prop));
      auto body = std::make_unique<btRigidBody>(info);
      world.addRigidBody(body.get());
      // The raw pointer has to be taken before the next line moves the body away.
      props.push_back(body.get());
      objects.push_back(std::move(body));
    }
    for (int i = 0; i < 100; ++i) step();
  }

  ~RawCity() {
    // Members are destroyed in reverse order, so the objects would go before the world. They are
    // taken out here, while both still exist, so the world is not left with dangling pointers.
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }

  static btVector3 at(const Box& box) { return {box.centre.x, box.centre.y, box.centre.z}; }

  btCollisionShape* shape(const Box& box) {
    shapes.push_back(std::make_unique<btBoxShape>(
        btVector3(box.size.x * 0.5f, box.size.y * 0.5f, box.size.z * 0.5f)));
    // The pointer stays valid as `shapes` grows, since only the unique_ptrs move, not the shapes.
    return shapes.back().get();
  }

  void addStatic(const Box& box) {
    // Mass 0 is how Bullet marks a body as static, so no inertia is needed.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape(box));
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at(box));
    auto body = std::make_unique<btRigidBody>(info);
    world.addRigidBody(body.get());
    objects.push_back(std::move(body));
  }

  void step() {
    if (steps % kStepsPerKick == 0) {
      for (std::size_t i = 0; i < props.size(); ++i) {
        const vec3 v = kick(static_cast<int>(i), steps);
        // Adding straight to the velocity ignores mass, the counterpart of
        // ForceMode::VelocityChange in the other worlds.
        props[i]->setLinearVelocity(props[i]->getLinearVelocity() + btVector3(v.x, v.y, v.z));
        // Setting a velocity does not wake a sleeping Bullet body, so it is activated explicitly.
        props[i]->activate(true);
      }
    }
    // With 0 as the maximum of substeps Bullet advances once by exactly the time given, with no
    // accumulator and no interpolation.
    world.stepSimulation(eng::Time::kPhysicsStep, 0, eng::Time::kPhysicsStep);
    ++steps;
  }
};

// ---- the same city as scene objects ------------------------------------------------------

struct SceneCity {
  // Must stay above `world`, which is a reference initialised from this handle.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  std::vector<eng::Rigidbody*> props;
  int steps = 0;

  SceneCity() {
    const City city = makeCity();
    // Returns the object so that the caller can add a Rigidbody; only props get one.
    const auto addBox = [this](const char* name, const Box& box, bool trigger) -> eng::GameObject& {
      eng::GameObject& object = eng::createObject(world, name);
      object.transform().setPosition(box.centre);
      auto& collider = object.addComponent<eng::BoxCollider>();
      collider.setSize(box.size);
      collider.setTrigger(trigger);
      return object;
    };
    addBox("ground", city.ground, false);
    for (const Box& building : city.buildings) addBox("building", building, false);
    for (const Box& trigger : city.triggers) addBox("zone", trigger, true);
    for (const Box& prop : city.props)
      props.push_back(&addBox("prop", prop, false).addComponent<eng::Rigidbody>());
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    if (steps % kStepsPerKick == 0)
      for (std::size_t i = 0; i < props.size(); ++i)
        props[i]->addForce(kick(static_cast<int>(i), steps), eng::ForceMode::VelocityChange);
    eng::PhysicsSystem::of(world).physicsStep(world, eng::Time::kPhysicsStep);
    ++steps;
  }
};

// ---- benchmarks --------------------------------------------------------------------------

void BM_StepWithEvents(benchmark::State& state) {
  OurCity city;
  std::size_t events = 0;
  // The city keeps moving from one iteration to the next, so the mean includes one kick step in
  // fifty.
  for (auto _ : state) {
    city.step();
    // Read after each step and inside the timed loop, so fetching the event lists is part of the
    // figure.
    events += city.world.contactBegins().size() + city.world.triggerEnters().size();
  }
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepWithEvents)->Unit(benchmark::kMicrosecond);

// The whole fixed step as the game pays it: transforms in, simulation, transforms out, events.
void BM_SystemStep(benchmark::State& state) {
  SceneCity city;
  for (auto _ : state) city.step();
}
BENCHMARK(BM_SystemStep)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep(benchmark::State& state) {
  RawCity city;
  for (auto _ : state) city.step();
}
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMicrosecond);

void BM_RayCasts1000(benchmark::State& state) {
  // The city is not stepped in the loop: each iteration casts the same rays into the same settled
  // state.
  OurCity city;
  const std::vector<Ray> rays = makeRays();
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays)
      hits += city.world.rayCast(ray.origin, ray.direction, kRayLength) ? 1 : 0;
  }
  // One iteration casts 1,000 rays, so the average per iteration is already hits per thousand.
  state.counters["hits/1000"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RayCasts1000)->Unit(benchmark::kMicrosecond);

void BM_RawRayTest1000(benchmark::State& state) {
  RawCity city;
  const std::vector<Ray> rays = makeRays();
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) {
      const vec3 end = ray.origin + glm::normalize(ray.direction) * kRayLength;
      const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
      const btVector3 to(end.x, end.y, end.z);
      // A fresh callback for each ray, because it keeps the closest hit found so far and would
      // carry it over to the next ray.
      btCollisionWorld::ClosestRayResultCallback callback(from, to);
      city.world.rayTest(from, to, callback);
      hits += callback.hasHit() ? 1 : 0;
    }
  }
  state.counters["hits/1000"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RawRayTest1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
