/*
 * Answers the autopilot's questions about the running world by reading live scene objects: HUD
 * text, buttons, map sprites, colliders and cameras. Named lookups go through index_, while
 * legend_ supplies the names, tags, colours and layer to look for. Map questions pass through
 * onAnyMap(), and questions of sight pass through the main camera and then a ray test in hidden().
 * Most spatial queries start from self(), so without a pose they come back empty or false. World
 * positions are reduced by flat() to x and z before distances and headings are taken.
 */
#include "autoplay/player_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_registry.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace autoplay {

using eng::vec2;
using eng::vec3;

namespace {

constexpr float kColourTolerance = 0.03f;
constexpr float kMarkHeight = 30;  // where the map marks hang over what they mark

bool usable(const eng::GameObject& object) {
  return !object.isDestroying() && object.activeInHierarchy();
}

// Alpha is left out, so a half-faded mark still matches its colour. The largest channel difference
// decides: 0.50 against 0.52 passes, 0.50 against 0.54 does not.
bool sameColour(eng::vec4 a, eng::vec4 b) {
  const eng::vec4 d = glm::abs(a - b);
  return std::max({d.r, d.g, d.b}) < kColourTolerance;
}

// The depth test matters because a point behind a perspective camera can still project to x and y
// within 0..1.
bool inViewport(vec3 viewport) {
  return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// "<color=#FF0000FF>00 : 05</color>" reads as "00 : 05".
std::string withoutTags(const std::string& text) {
  std::string plain;
  bool inTag = false;
  for (const char c : text) {
    // The order of the three tests drops both brackets: '<' closes the gate before the append, '>'
    // opens it only afterwards. A '<' that is never closed swallows the rest of the text.
    if (c == '<') inTag = true;
    if (!inTag) plain += c;
    if (c == '>') inTag = false;
  }
  return plain;
}

// The bar over an opponent: a child "HealthBar" whose "HealthObj" is scaled along x by what is
// left. A bar that has gone means nothing is left.
float barOver(const eng::GameObject& thing) {
  const eng::Transform* bar = thing.transform().find("HealthBar/HealthObj");
  // An opponent that has no bar at all counts as whole, unlike one whose bar has been switched
  // off.
  if (!bar) return 1;
  if (!bar->gameObject().activeInHierarchy()) return 0;
  return std::clamp(bar->localScale().x, 0.0f, 1.0f);
}

}  // namespace

// The y of `facing` is world z, and it is negated so that headings grow toward -z: +x is 0
// degrees, -z is 90 and +z is -90. The driver relies on this sign, as it answers a positive turn
// with right.
float headingOf(vec2 facing) {
  return glm::degrees(std::atan2(-facing.y, facing.x));
}

float turnBetween(float fromHeading, float toHeading) {
  // fmod keeps the sign of the difference and leaves it within 360 either way, so a single
  // correction brings it to -180..180. From 170 to -170 the difference is -340, which becomes a
  // turn of 20.
  float turn = std::fmod(toHeading - fromHeading, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

vec2 flat(vec3 v) {
  return {v.x, v.z};
}

std::string PlayerView::sceneName() const {
  return eng::activeSceneName(world_);
}

double PlayerView::clockTime() const {
  // Unscaled time does not depend on the scale that paused() tests, so waits measured with it can
  // still run out during a pause.
  return eng::timeOf(world_).unscaledTime();
}

bool PlayerView::paused() const {
  return eng::timeOf(world_).scale() == 0;
}

// The first usable object that carries a label wins; namesakes without one are passed over. A
// label with no words gives an empty string, which callers can tell from nullopt, no label at all.
std::optional<std::string> PlayerView::text(std::string_view objectName) const {
  for (const eng::GameObject* object : index_.named(world_, objectName)) {
    if (!usable(*object)) continue;
    if (const auto* label = object->getComponent<eng::ui::Text>()) return label->text();
  }
  return std::nullopt;
}

std::vector<std::string> PlayerView::texts(std::string_view objectName) const {
  std::vector<std::string> found;
  for (const eng::GameObject* object : index_.named(world_, objectName)) {
    if (!usable(*object)) continue;
    if (const auto* label = object->getComponent<eng::ui::Text>()) found.push_back(label->text());
  }
  return found;
}

std::vector<std::string> PlayerView::textsStartingWith(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const auto& object : eng::objects(world_)) {
    // rfind with position 0 can match only at the start of the name, so this is a prefix test that
    // does not search the rest.
    if (!usable(*object) || object->name().rfind(prefix, 0) != 0) continue;
    if (const auto* label = object->getComponent<eng::ui::Text>()) found.push_back(label->text());
  }
  return found;
}

bool PlayerView::canPress(std::string_view button) const {
  for (const eng::GameObject* object : index_.named(world_, button)) {
    if (!usable(*object)) continue;
    const auto* press = object->getComponent<eng::ui::Button>();
    if (!press || !press->isInteractable()) continue;
    // A clear hit area over something drawn (the small map) is pressed like any button; a
    // faded-out group is not there to press.
    if (eng::ui::groupStateOf(*object).alpha <= 0) continue;
    return true;
  }
  return false;
}

std::optional<float> PlayerView::health() const {
  for (const eng::GameObject* object : index_.named(world_, legend_.healthBar)) {
    if (!usable(*object)) continue;
    if (const auto* bar = object->getComponent<eng::ui::Image>()) return bar->fillAmount();
  }
  return std::nullopt;
}

std::optional<float> PlayerView::clock() const {
  const std::optional<std::string> shown = text(legend_.timer);
  if (!shown) return std::nullopt;
  int minutes = 0;
  int seconds = 0;
  // Tags must go first, since %d would stop at a '<'. Spaces in the format match any run of blanks
  // or none, so "02:15" and "02 : 15" both give 135 seconds.
  if (std::sscanf(withoutTags(*shown).c_str(), "%d : %d", &minutes, &seconds) != 2) {
    return std::nullopt;
  }
  return static_cast<float>(minutes * 60 + seconds);
}

std::optional<Pose> PlayerView::self() const {
  const eng::GameObject* body = eng::findWithTag(world_, legend_.selfTag);
  if (!body) return std::nullopt;
  Pose pose;
  pose.position = body->transform().position();
  // The body's local right axis is taken as the way it faces, so headings follow that axis and not
  // the transform's forward.
  const vec2 facing = flat(body->transform().right());
  // An axis pointing almost straight up or down leaves nearly nothing on the ground plane, and
  // normalizing that would give a meaningless direction. LevelPilot makes no decision on a frame
  // without a pose.
  if (glm::length(facing) < 1e-4f) return std::nullopt;
  pose.facing = glm::normalize(facing);
  return pose;
}

bool PlayerView::onAnyMap(vec3 at) const {
  const eng::LayerMask layer = eng::LayerMask{1} << legend_.mapLayer;
  for (const eng::Camera* camera : eng::allCameras(world_)) {
    if (!camera->isActiveAndEnabled() || (camera->cullingMask() & layer) == 0) continue;
    if (inViewport(camera->worldToViewportPoint(at))) return true;
  }
  return false;
}

bool PlayerView::onMap(vec2 at) const {
  // Tested at the height of the marks, not on the ground, so the answer fits what mapMarks() could
  // have reported there. MapMemory drops a remembered mark when this is true and the mark was not
  // seen in the same look.
  return onAnyMap({at.x, kMarkHeight, at.y});
}

std::vector<MapMark> PlayerView::mapMarks() const {
  std::vector<MapMark> marks;
  for (const eng::SpriteRenderer* sprite : eng::renderRegistry(world_).sprites.items()) {
    const eng::GameObject& object = sprite->gameObject();
    if (object.layer() != legend_.mapLayer) continue;
    for (const MarkLook& look : legend_.marks) {
      // Radar arrows are left to radar(), because an arrow's own position is not where its target
      // stands.
      if (look.name == legend_.radarArrow || object.name() != look.name) continue;
      if (!sameColour(sprite->color(), look.colour)) continue;
      const vec3 at = object.transform().position();
      if (onAnyMap(at)) marks.push_back({flat(at), look.kind});
      break;
    }
  }
  return marks;
}

std::vector<RadarPointer> PlayerView::radar() const {
  std::vector<RadarPointer> pointers;
  const std::optional<Pose> me = self();
  if (!me) return pointers;
  for (const eng::SpriteRenderer* sprite : eng::renderRegistry(world_).sprites.items()) {
    const eng::GameObject& object = sprite->gameObject();
    if (object.layer() != legend_.mapLayer || object.name() != legend_.radarArrow) continue;
    const vec3 at = object.transform().position();
    if (!onAnyMap(at)) continue;
    const vec2 direction = flat(at) - flat(me->position);
    // An arrow right on top of the dinosaur gives no direction, and normalizing it would divide by
    // almost zero.
    if (glm::length(direction) < 1e-3f) continue;
    for (const MarkLook& look : legend_.marks) {
      if (look.name != legend_.radarArrow || !sameColour(sprite->color(), look.colour)) continue;
      pointers.push_back({glm::normalize(direction), look.kind});
      break;
    }
  }
  return pointers;
}

std::vector<vec2> PlayerView::route() const {
  std::vector<std::pair<int, vec2>> numbered;
  for (const auto& object : eng::objects(world_)) {
    if (!usable(*object) || object->name().rfind(legend_.routePointPrefix, 0) != 0) continue;
    const std::string number = object->name().substr(legend_.routePointPrefix.size());
    // stoi throws on text that does not start with a number, so names with the bare prefix or
    // other words after it are skipped here.
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) continue;
    numbered.emplace_back(std::stoi(number), flat(object->transform().position()));
  }
  // Sorting by the parsed number puts point 10 after point 2, which sorting by name would not.
  std::sort(numbered.begin(), numbered.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<vec2> points;
  points.reserve(numbered.size());
  for (const auto& [index, at] : numbered) points.push_back(at);
  return points;
}

bool PlayerView::spent(const eng::GameObject& object) const {
  return std::find(legend_.spentTags.begin(), legend_.spentTags.end(), object.tag()) !=
         legend_.spentTags.end();
}

std::optional<PlayerView::MainView> PlayerView::mainView() const {
  const eng::Camera* camera = eng::mainCamera(world_);
  if (!camera) return std::nullopt;
  return MainView{camera->view(), camera->aspect()};
}

// Either end in view is enough, so something whose foot is below the screen edge still shows by
// its top.
bool PlayerView::MainView::shows(vec3 base, float height) const {
  return inViewport(eng::worldToViewport(view, aspect, base)) ||
         inViewport(eng::worldToViewport(view, aspect, base + vec3(0, height, 0)));
}

// Buildings and the ground hide what stands behind them; props, people and trees do not.
bool PlayerView::hidden(vec3 eye, vec3 at, const eng::GameObject* thing) const {
  const vec3 to = at - eye;
  const float distance = glm::length(to);
  // Anything this near counts as unhidden, which also keeps the division by distance below away
  // from zero.
  if (distance < 1) return false;
  // The ray ends half a unit short, so a surface right at the target point does not count as
  // hiding it.
  for (const eng::SceneRayHit& hit : eng::raycastAll(eye, to / distance, distance - 0.5f)) {
    if (!hit.object) continue;
    // The collider that was hit may belong to a child of the thing, so its parents are searched
    // too; otherwise a thing could hide itself. A null `thing` matches nothing.
    for (const eng::Transform* t = &hit.object->transform(); t; t = t->parent()) {
      if (&t->gameObject() == thing) return false;
    }
    const bool wall = std::find(legend_.occluderNames.begin(), legend_.occluderNames.end(),
                                hit.object->name()) != legend_.occluderNames.end();
    if (wall || dynamic_cast<const eng::MeshCollider*>(hit.collider)) return true;
  }
  return false;
}

std::vector<Sighting> PlayerView::sightings(float range) const {
  std::vector<Sighting> seen;
  const std::optional<Pose> me = self();
  if (!me) return seen;
  const vec3 eye = me->position + vec3(0, legend_.eyeHeight, 0);
  const std::optional<MainView> camera = mainView();
  for (const auto& [object, look] : index_.things(world_, legend_)) {
    if (!usable(*object) || spent(*object)) continue;
    const vec3 at = object->transform().position();
    const float distance = glm::length(flat(at) - flat(me->position));
    if (distance > range) continue;
    // What stands right by the dinosaur is seen even when the camera looks past it.
    const bool close = distance < 12;
    // Without a main camera only close things can be seen. The ray test comes last, so it is spent
    // only on things already in range and in view.
    if (!close && !(camera && camera->shows(at, 3))) continue;
    if (!close && hidden(eye, at + vec3(0, 1.5f, 0), object)) continue;
    // The sequence number identifies the object from one look to the next; ForestPilot keys its
    // remembered animals by it.
    seen.push_back({object->sequence(), at, look->kind, look->game, distance, barOver(*object)});
  }
  return seen;
}

bool PlayerView::inSight(vec3 at) const {
  const std::optional<Pose> me = self();
  if (!me) return false;
  const std::optional<MainView> camera = mainView();
  if (!camera || !camera->shows(at, 3)) return false;
  // There is no allowance for close spots here, and no object to exempt, so a mesh collider
  // standing at the spot itself can hide it.
  return !hidden(me->position + vec3(0, legend_.eyeHeight, 0), at + vec3(0, 1.5f, 0), nullptr);
}

std::vector<std::uint64_t> PlayerView::shotsInFlight() const {
  std::vector<std::uint64_t> flying;
  for (const eng::GameObject* object : index_.shots(world_, legend_)) {
    // Ids are returned so that LevelPilot can compare them with the previous look and count each
    // new shot once.
    if (usable(*object)) flying.push_back(object->sequence());
  }
  return flying;
}

const eng::NavMesh* PlayerView::navMesh() const {
  const auto* navigation = eng::systemOf<eng::NavSystem>(world_);
  // The mesh stays owned by the navigation system; callers get null when the world has no such
  // system.
  return navigation ? &navigation->mesh() : nullptr;
}

}  // namespace autoplay
