/*
 * Builds the city's civilians: a boxed, tagged root, a figure of five meshes, a state machine, a
 * scream and a panic response, with components for pacing or wandering added by role. The clips
 * are computed in code and address the figure's parts by path, so the names in buildFigure and the
 * tracks in the clip functions must agree. Two shared controllers differ only in their starting
 * state and pace, and the calm pace given to the panic component has to match the one chosen. A
 * spawner fills its slots with the same building blocks.
 */
#include "content/life/civilians.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ambient/agent_gait.h"
#include "ambient/civilian_panic.h"
#include "ambient/generatepeople.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/nearby_sound.h"
#include "ambient/people_running.h"
#include "content/clip_wave.h"
#include "content/life/civilian_looks.h"
#include "content/life/life_sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using WalkerPart = civilian_meshes::Part;
using glm::vec3;
namespace rig = civilian_rig;

namespace {

// Twelve steps put keys exactly on the quarter points of a cycle (steps 3, 6 and 9), so the peaks
// of a swing are not cut off.
constexpr int kWalkerKeys = 12;
constexpr float kWalkerSpeed = 1.4f;  // a stroll, units per second
constexpr float kScreamVolume = 0.7f;
constexpr float kScreamRange = 40;

// ---- Clips. ----

struct WalkerGait {
  const char* name;
  float period;
  float legSwing;  // degrees
  float armSwing;
  float elbowBend;  // arms held forward
  float bob;
  float lean;
};

// Keys one limb's swing about X around `base`. The loop includes step 12, which lands on the full
// period, so a clip has 13 keys and its last one closes the cycle for looping.
void swingWalker(eng::AnimationClip& clip, const char* path, const WalkerGait& g, float amplitude,
                 float phase, float base = 0) {
  eng::ClipTrack& track = clip.track(path);
  for (int i = 0; i <= kWalkerKeys; ++i) {
    const float t = g.period * static_cast<float>(i) / kWalkerKeys;
    track.eulerKey(t, {base + amplitude * wave(t, g.period, phase), 0, 0});
  }
}

eng::ClipPtr gaitClip(const WalkerGait& g) {
  auto clip = std::make_shared<eng::AnimationClip>(g.name, eng::WrapMode::Loop, g.period);
  eng::ClipTrack& body = clip->track("Body/Hips");
  for (int i = 0; i <= kWalkerKeys; ++i) {
    const float t = g.period * static_cast<float>(i) / kWalkerKeys;
    // Taking the absolute value makes the hips rise twice per cycle, once for each step, and keeps
    // them from dropping below their standing height.
    body.positionKey(t, {0, rig::kHip + g.bob * std::abs(wave(t, g.period, 0)), 0});
    body.eulerKey(t, {g.lean, 4 * wave(t, g.period, 0), 0});
  }
  // The legs are half a cycle apart, and each arm shares the phase of the opposite leg. The
  // negative base holds the arms forward: in the run, a swing of 45 around -60 goes from -105 to
  // -15.
  swingWalker(*clip, "Body/Hips/LegL", g, g.legSwing, 0);
  swingWalker(*clip, "Body/Hips/LegR", g, g.legSwing, 0.5f);
  swingWalker(*clip, "Body/Hips/ArmL", g, g.armSwing, 0.5f, -g.elbowBend);
  swingWalker(*clip, "Body/Hips/ArmR", g, g.armSwing, 0, -g.elbowBend);
  return clip;
}

// Standing: breathing and a slow sway of the trunk, the limbs at rest. One track, so a crowd
// of bystanders costs little.
eng::ClipPtr walkerIdleClip() {
  constexpr float period = 3.0f;
  auto clip = std::make_shared<eng::AnimationClip>("Idle", eng::WrapMode::Loop, period);
  eng::ClipTrack& hips = clip->track("Body/Hips");
  for (int i = 0; i <= kWalkerKeys; ++i) {
    const float t = period * static_cast<float>(i) / kWalkerKeys;
    hips.positionKey(t, {0, rig::kHip + 0.012f * wave(t, period, 0), 0});
    hips.eulerKey(t, {1.5f * wave(t, period, 0.25f), 3 * wave(t, period * 2, 0), 0});
  }
  return clip;
}

// Thrown onto its back: the whole figure tips over about its heels and lies still.
eng::ClipPtr walkerDieClip() {
  // ClampForever holds the last pose, so the fallen figure stays down. The tilt overshoots to -88,
  // springs back to -84 and settles at -87, while the lift of 0.15 reached at 0.5 s remains. The
  // arms are flung back by 0.4 s, just before the body lands.
  auto clip = std::make_shared<eng::AnimationClip>("Die", eng::WrapMode::ClampForever);
  clip->track("Body")
      .eulerKey(0, {0, 0, 0})
      .eulerKey(0.2f, {-25, 0, 0})
      .eulerKey(0.5f, {-88, 0, 0})
      .eulerKey(0.6f, {-84, 0, 0})
      .eulerKey(0.7f, {-87, 0, 0})
      .positionKey(0, vec3(0))
      .positionKey(0.5f, {0, 0.15f, 0});
  clip->track("Body/Hips/ArmL").eulerKey(0, {0, 0, 0}).eulerKey(0.4f, {-150, 0, -20});
  clip->track("Body/Hips/ArmR").eulerKey(0, {0, 0, 0}).eulerKey(0.4f, {-150, 0, 20});
  return clip;
}

// WalkerGait changes by "Pace" between the three living states; the triggers reach them from
// anywhere.
eng::ControllerPtr makeController(const char* defaultState, int pace) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->addInteger("Pace", pace);
  c->addTrigger("DieAnim");
  c->addTrigger("CurrentAnimationtrig");
  c->addState("Idle", walkerIdleClip());
  c->addState("Walk", gaitClip({"Walk", 1.1f, 28, 24, 5, 0.04f, 2}));
  c->addState("Run", gaitClip({"Run", 0.6f, 48, 45, 60, 0.09f, 12}));
  c->addState("Die", walkerDieClip(), false);
  c->setDefaultState(defaultState);
  // A state's index here is its "Pace" value, so 0, 1 and 2 mean idle, walk and run; reordering
  // the array would change what the number selects. The loops add the six transitions between
  // different states.
  const char* states[] = {"Idle", "Walk", "Run"};
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (from == to) continue;
      c->addTransition(states[from], states[to])
          .when("Pace", eng::AnimatorCompare::Equals, to)
          .over(0.25f);
    }
  }
  // "Die" has no transition driven by "Pace", so a change of pace cannot raise a fallen civilian;
  // only the second trigger leads out of it. That one goes to "Idle", from where a "Pace" still at
  // 1 or 2 leads on to walking or running.
  c->addAnyStateTransition("Die").onTrigger("DieAnim").over(0.1f);
  c->addAnyStateTransition("Idle").onTrigger("CurrentAnimationtrig").over(0.2f);
  return c;
}

// Built on first use and shared by the civilians that start out standing. The default state and
// the pace must agree, or the machine would leave its starting state at once.
const eng::ControllerPtr& standingController() {
  static const eng::ControllerPtr c = makeController("Idle", 0);
  return c;
}

const eng::ControllerPtr& walkingController() {
  static const eng::ControllerPtr c = makeController("Walk", 1);
  return c;
}

// ---- The figure. ----

eng::GameObject& addWalkerPart(eng::World& world, eng::Transform& parent, const char* name,
                               int look, WalkerPart part, vec3 at) {
  eng::GameObject& object = eng::createObject(world, name, &parent);
  object.transform().setLocalPosition(at);
  object.addComponent<eng::MeshRenderer>(civilian_meshes::part(look, part));
  return object;
}

// The names and nesting here spell the clips' paths, such as "Body/Hips/ArmL". "Body" is an empty
// pivot at the feet that lets the fall tip the whole figure, and the hips start at the height the
// clips are keyed around. The figure faces +Z, so its left side is at negative x.
void buildFigure(eng::World& world, eng::GameObject& person, int look) {
  eng::GameObject& body = eng::createObject(world, "Body", &person.transform());
  eng::Transform& hips =
      addWalkerPart(world, body.transform(), "Hips", look, WalkerPart::Trunk, {0, rig::kHip, 0})
          .transform();
  addWalkerPart(world, hips, "ArmL", look, WalkerPart::Arm,
                {-rig::kShoulderWidth, rig::kShoulder, 0});
  addWalkerPart(world, hips, "ArmR", look, WalkerPart::Arm,
                {rig::kShoulderWidth, rig::kShoulder, 0});
  addWalkerPart(world, hips, "LegL", look, WalkerPart::Leg, {-rig::kLegSpread, 0, 0});
  addWalkerPart(world, hips, "LegR", look, WalkerPart::Leg, {rig::kLegSpread, 0, 0});
}

void addVoice(eng::GameObject& person, int look) {
  person.addComponent<eng::AudioSource>(life_sounds::scream(look));
  auto& fade = person.addComponent<NearbySound>();
  fade.volume = kScreamVolume;
  fade.range = kScreamRange;
}

// `calmPace` must be the pace of the controller the person was made with: 0 for the standing one,
// 1 for the walking one.
void addPanic(eng::GameObject& person, eng::GameObject* dinos, int calmPace) {
  auto& panic = person.addComponent<CivilianPanic>();
  panic.dinos = dinos;
  panic.calmPace = calmPace;
}

// The shared base of all roles. The box is 1.8 high and centred at 0.9, so it starts at the feet.
// Panic is left to the caller, since the calm pace depends on the role.
eng::GameObject& makeCivilian(eng::World& world, eng::Transform* parent, int look, Placement at,
                              const eng::ControllerPtr& controller) {
  eng::GameObject& person =
      makeProp(world, parent, "Civilian", "People", at, {{0, 0.9f, 0}, {0.6f, 1.8f, 0.5f}});
  buildFigure(world, person, look);
  person.addComponent<eng::Animator>(controller).setDrawnOnly(true);  // limbs only drawn
  addVoice(person, look);
  return person;
}

}  // namespace

eng::GameObject& placeCivilian(eng::World& world, eng::Transform* parent, CivilianRole role,
                               int look, Placement at, eng::GameObject* dinos) {
  switch (role) {
    case CivilianRole::Bystander: {
      eng::GameObject& person = makeCivilian(world, parent, look, at, standingController());
      addPanic(person, dinos, 0);
      return person;
    }
    case CivilianRole::Pacer: {
      // Its beat runs along the holder's X: it turns back by negating its local yaw, so at a
      // local 90 it paces the same 80 units to and fro instead of drifting off.
      eng::GameObject& beat = eng::createObject(world, "Beat", parent);
      beat.transform().setLocalPosition(at.position);
      // The holder takes 90 degrees off and the person adds them back, so the walk still starts
      // along `at.yaw`. With a yaw of 0 the holder is at -90 and the person at 90; negating the
      // person's yaw gives -180 in total, the opposite heading. The returned person is therefore a
      // child of "Beat", not of `parent`.
      beat.transform().setLocalEulerAngles({0, at.yaw - 90, 0});
      eng::GameObject& person =
          makeCivilian(world, &beat.transform(), look, {vec3(0), 90}, walkingController());
      person.setName("Pacer");
      person.addComponent<PeopleRunning>();
      addPanic(person, dinos, 1);
      return person;
    }
    case CivilianRole::Wanderer:
      break;
  }
  eng::GameObject& person = makeCivilian(world, parent, look, at, standingController());
  person.setName("Wanderer");
  auto& agent = person.addComponent<eng::NavMeshAgent>();
  agent.setSpeed(kWalkerSpeed);
  agent.setAcceleration(4);
  agent.setAngularSpeed(240);
  agent.setStoppingDistance(0.5f);
  agent.setAreaMask(NaviMeshManager::kPedestrianAreas);
  // Strollers pass through each other rather than pay for steering round a crowd.
  eng::NavAgentParams params = agent.params();
  // `params` is a copy, so these changes count only once setParams writes them back. It is read
  // after the setters above so that their values are carried along.
  params.avoidance = false;
  params.radius = 0.3f;
  agent.setParams(params);
  person.addComponent<NaviMeshManager>().isHumann = true;
  person.addComponent<AgentGait>();
  addPanic(person, dinos, 0);
  return person;
}

eng::GameObject& placeSpawner(eng::World& world, eng::Transform* parent, Placement at,
                              int firstLook, bool wanderers, eng::GameObject* dinos) {
  eng::GameObject& spawner = eng::createObject(world, "PeopleSpawner", parent);
  spawner.transform().setLocalPosition(at.position);
  spawner.transform().setLocalEulerAngles({0, at.yaw, 0});
  for (int i = 0; i < generatepeople::kSlots; ++i) {
    // Pacers head out both ways along the spawner's X, wanderers in between; all start a
    // little off the centre so they are not inside each other.
    const int pair = i / 2;  // two walkers a step apart
    // With eight slots the four pairs sit at -1.5, -0.5, 0.5 and 1.5, which the factor 1.3 turns
    // into z from -1.95 to 1.95.
    const float side = static_cast<float>(pair) - 1.5f;
    // The yaw is 90 or 270 because a pacer turns by negating it: 270 becomes -270, which is the
    // same as 90, so it stays on the spawner's X.
    const Placement spot{{0, 0, side * 1.3f}, i % 4 == 0 ? 90.0f : 270.0f};
    // With wanderers, the even slots 0, 2, 4 and 6 pace, heading 90, 270, 90 and 270, and the odd
    // ones wander.
    const bool pacer = i % 2 == 0 || !wanderers;
    // Pacers are made straight under the spawner, whose own X serves as their beat, so no "Beat"
    // holder is needed and each slot is a direct child.
    eng::GameObject& person =
        pacer ? makeCivilian(world, &spawner.transform(), firstLook + i, spot, walkingController())
              : placeCivilian(world, &spawner.transform(), CivilianRole::Wanderer, firstLook + i,
                              spot, dinos);
    // Only pacers are completed here; placeCivilian has already given a wanderer its panic and
    // movement components.
    if (pacer) {
      person.addComponent<PeopleRunning>();
      addPanic(person, dinos, 1);
    }
    // This replaces the name set during building, so slots are numbered from "Slot0" whatever
    // their role.
    person.setName("Slot" + std::to_string(i));
  }
  spawner.addComponent<generatepeople>();
  return spawner;
}

}  // namespace content
