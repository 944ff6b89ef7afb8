/*
 * Puts together complete vehicles: a tagged root with a collider, a wreck and a visible body, then
 * an engine sound and something to drive it. All three public functions go through makeVehicle and
 * addEngine and differ in the last step. placeTraffic adds a mover that follows a fixed waypoint
 * loop, while the roaming car and the boat get a navigation agent through roamBetween. The order
 * of children made in makeVehicle matters, because later code finds them by index.
 */
#include "content/life/vehicles.h"

#include "ambient/ho_move.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/nearby_sound.h"
#include "ambient/path_container.h"
#include "ambient/ping_pong_move.h"
#include "content/city/prop_meshes.h"
#include "content/city/wreck_props.h"
#include "content/life/life_sounds.h"
#include "content/life/traffic_meshes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using eng::vec3;

namespace {

constexpr float kEngineVolume = 0.35f;
constexpr float kEngineRange = 50;
// The vehicle meshes run along X; turned onto the mover's forward +Z.
constexpr float kMeshYaw = -90;

// What a traffic kind needs besides its mesh. The size is used for the collider and the wreck, so
// it has to be kept in step with the mesh that meshOf returns for the same kind.
struct KindInfo {
  const char* name;
  vec3 size;  // along the mesh: length, height, width
  life_sounds::Engine engine;
};

KindInfo infoOf(TrafficKind kind) {
  switch (kind) {
    case TrafficKind::Taxi:
      return {"Taxi", {4.2f, 1.9f, 1.9f}, life_sounds::Engine::Car};
    case TrafficKind::Van:
      return {"Van", {5.2f, 2.6f, 2.0f}, life_sounds::Engine::Car};
    case TrafficKind::Bus:
      return {"Bus", {10.6f, 3.1f, 2.5f}, life_sounds::Engine::Bus};
    case TrafficKind::Truck:
      return {"Truck", {7.6f, 3.2f, 2.4f}, life_sounds::Engine::Truck};
    // Sedan lands here, and meshOf sends it to its default in the same way. A new kind needs a
    // case in both functions, or it becomes a plain car.
    default:
      return {"Car", {4.2f, 1.9f, 1.9f}, life_sounds::Engine::Car};
  }
}

const eng::MeshRef& meshOf(TrafficKind kind, int paint) {
  switch (kind) {
    case TrafficKind::Taxi:
      return meshes::taxi();
    case TrafficKind::Van:
      return meshes::van();
    case TrafficKind::Bus:
      return traffic_meshes::cityBus();
    case TrafficKind::Truck:
      return traffic_meshes::truck(paint);
    default:
      return meshes::car(paint);
  }
}

// The source plays and loops from the start; NearbySound carries the volume and range for the
// fade, so loudness is tuned through these two constants and not on the source.
void addEngine(eng::GameObject& vehicle, life_sounds::Engine engine) {
  auto& hum = vehicle.addComponent<eng::AudioSource>(life_sounds::engineHum(engine));
  hum.setLoop(true);
  hum.setPlayOnAwake(true);
  auto& fade = vehicle.addComponent<NearbySound>();
  fade.volume = kEngineVolume;
  fade.range = kEngineRange;
}

// The tagged root, long along +Z, with the wreck as child 0 and the body as child 1.
eng::GameObject& makeVehicle(eng::World& world, eng::Transform* parent, const char* name,
                             const char* tag, Placement at, vec3 size, const eng::MeshRef& mesh,
                             float fireSize) {
  // Length and width swap places because the size is given along the mesh's X while the root faces
  // +Z. A bus of 10.6 x 3.1 x 2.5 gets a box 2.5 wide, 3.1 high and 10.6 long, raised by 1.55 so
  // that it stands on the ground.
  eng::GameObject& vehicle =
      makeProp(world, parent, name, tag, at, {{0, size.y * 0.5f, 0}, {size.z, size.y, size.x}});
  // The wreck has to be added before the body to become child 0. Both children get the yaw, so the
  // root's own rotation stays free for whatever drives it.
  addBurningWreck(world, vehicle, size, fireSize).transform().setLocalEulerAngles({0, kMeshYaw, 0});
  eng::GameObject& body = addVariant(world, vehicle, "Body", mesh, true);
  body.transform().setLocalEulerAngles({0, kMeshYaw, 0});
  return vehicle;
}

// Filled by position at the calls: {9, 5, 90, 3} means speed 9, acceleration 5, turn rate 90 and
// stopping distance 3.
struct Handling {
  float speed, acceleration, turnRate, stoppingDistance;
};

// A navigation agent on the vehicle's areas that heads for one reference point after another.
void roamBetween(eng::GameObject& vehicle, Handling h, eng::GameObject& referencePoints,
                 std::uint32_t areaMask) {
  auto& agent = vehicle.addComponent<eng::NavMeshAgent>();
  agent.setSpeed(h.speed);
  agent.setAcceleration(h.acceleration);
  agent.setAngularSpeed(h.turnRate);
  agent.setStoppingDistance(h.stoppingDistance);
  agent.setAreaMask(areaMask);
  vehicle.addComponent<NaviMeshManager>().RefPontObj = referencePoints;
}

}  // namespace

eng::GameObject& placeTraffic(eng::World& world, eng::Transform* parent, TrafficKind kind,
                              int paint, const TrafficSetup& setup) {
  const KindInfo info = infoOf(kind);
  // The default placement is enough here, since the route and startPoint decide where the vehicle
  // drives.
  eng::GameObject& vehicle = makeVehicle(world, parent, info.name, "Vehicle", {}, info.size,
                                         meshOf(kind, paint), kind == TrafficKind::Bus ? 1.3f : 1);
  addEngine(vehicle, info.engine);
  auto& mover = vehicle.addComponent<hoMove>();
  mover.pathContainer = setup.route;
  mover.pathtype = eng::path::PathKind::Curved;
  // The path is closed and the loop type repeats it, so the vehicle runs from the last waypoint on
  // to the first and keeps circling.
  mover.closePath = true;
  mover.looptype = hoMove::LoopType::loop;
  mover.orientToPath = true;
  mover.lookAhead = 0.004f;
  mover.lockAxis = eng::path::Axes::X | eng::path::Axes::Z;  // no pitch or roll on the kerbs
  mover.speed = setup.speed;
  mover.currentPoint = setup.startPoint;
  // Entries go by waypoint index, so a bus stop's seconds belong at the waypoint number of the
  // side where it should wait.
  mover.StopAtPoint = setup.stops;
  mover.onStart = true;
  return vehicle;
}

eng::GameObject& placeRoamingCar(eng::World& world, eng::Transform* parent, int paint, Placement at,
                                 eng::GameObject& referencePoints, std::uint32_t areaMask) {
  // The taxi's figures serve both looks below, because the plain car has the same size and engine.
  // Odd paints give a taxi and even ones a car in that paint, but the object's name is the same
  // for both.
  const KindInfo info = infoOf(TrafficKind::Taxi);
  eng::GameObject& car = makeVehicle(world, parent, "RoamingTaxi", "Vehicle", at, info.size,
                                     paint % 2 ? meshes::taxi() : meshes::car(paint), 1);
  addEngine(car, info.engine);
  roamBetween(car, {9, 5, 90, 3}, referencePoints, areaMask);
  return car;
}

eng::GameObject& placeMovingBoat(eng::World& world, eng::Transform* parent, Placement at,
                                 eng::GameObject& referencePoints, std::uint32_t areaMask) {
  eng::GameObject& boat = makeVehicle(world, parent, "MovingBoat", "boat", at, {7.5f, 2.4f, 2.8f},
                                      meshes::boat(), 1.2f);
  // The hull rides the swell; only the look bobs, so a knock still throws the whole boat.
  auto& swell = boat.transform().child(1).gameObject().addComponent<pingPongMove>();
  // The two ends differ only in height, by 0.22 units, so the body moves straight up and down. The
  // collider sits on the root and is not moved by this.
  swell.startPos = {0, -0.12f, 0};
  swell.endPos = {0, 0.1f, 0};
  swell.speed = 1.3f;
  addEngine(boat, life_sounds::Engine::Boat);
  // Slower and lazier than the roaming car: it turns at 40 instead of 90 and may stop 4 units
  // short of a point.
  roamBetween(boat, {4, 1.5f, 40, 4}, referencePoints, areaMask);
  return boat;
}

}  // namespace content
