/*
 * Chooses where the dinosaur's volley goes while it is firing. Each frame, aim gathers the active
 * children of Targets that pass candidate, sorts them by score and tests a few of the best with
 * inSight. The object's own position is the result: the muzzles read it through the dinosaur's
 * TargetPoint.
 */
#include "opponents/dino_aim_point.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "opponents/bullet_type.h"
#include "opponents/tower_guns_ai.h"

namespace {

constexpr int kSightTests = 3;  // rays per aiming frame, nearest candidates first
constexpr float kRestHeight = 1;
constexpr float kShotSpeed = 200;  // a fireball's, for leading a moving target

bool aimable(const eng::GameObject& object) {
  return object.compareTag("Soldier") || object.compareTag("militarytanker") ||
         object.compareTag("wallstatue") || object.compareTag("MailBox") ||
         object.compareTag("Vehicle");
}

// The centre of an object's box in the world, or its position when it has none.
eng::vec3 centreOf(const eng::GameObject& object) {
  const eng::Transform& t = object.transform();
  if (const auto* box = object.getComponent<eng::BoxCollider>()) {
    // The box centre is in local units, so it is scaled first, then rotated, then moved to the
    // object's position.
    return t.position() + t.rotation() * (box->center() * t.lossyScale());
  }
  return t.position();
}

// A ray may strike a collider on a child of the target, so the search climbs from the hit object
// through its parents.
bool belongsTo(const eng::GameObject* hit, const eng::GameObject* target) {
  for (const eng::Transform* t = &hit->transform(); t; t = t->parent()) {
    if (&t->gameObject() == target) return true;
  }
  return false;
}

}  // namespace

void DinoAimPoint::describe(eng::ClassInfo<DinoAimPoint>& c) {
  c.name("DinoAimPoint")
      .field("Targets", &DinoAimPoint::Targets)
      .field("Reach", &DinoAimPoint::Reach)
      .field("ConeDegrees", &DinoAimPoint::ConeDegrees)
      .field("Aim", &DinoAimPoint::Aim)
      .field("RestDistance", &DinoAimPoint::RestDistance);
}

void DinoAimPoint::onFrame() {
  if (Bullets && Bullets->firing()) aim();
}

// Fills found only when it returns true; the checks run from cheap to costly.
bool DinoAimPoint::candidate(const eng::GameObject& object, eng::vec3 from, eng::vec3 heading,
                             Candidate& found) const {
  const eng::GameObject* target = &object;
  if (!aimable(object)) {
    // An object without one of the known tags still counts if it holds a tower gun that has not
    // been blasted. The gun's own object then becomes the target, so the shot goes to the gun and
    // not to the base.
    const auto* tower = object.getComponentInChildren<TowerGunsAi>();
    if (!tower || tower->IsBlasted) return false;
    target = &tower->gameObject();
  }
  eng::vec3 point = centreOf(*target);
  eng::vec3 flat = point - from;
  flat.y = 0;
  const float distance = glm::length(flat);
  // The lower limit also keeps the division by distance below away from zero.
  if (distance > Reach || distance < 1) return false;
  // Rounding can push the dot product slightly past 1, where acos has no result, so it is clamped.
  const float angle =
      glm::degrees(std::acos(std::clamp(glm::dot(flat / distance, heading), -1.0f, 1.0f)));
  if (angle > ConeDegrees) return false;
  if (const auto* agent = target->getComponent<eng::NavMeshAgent>(); agent && agent->enabled()) {
    // Leads the target by the flight time to where it is now. At 100 units the flight takes 0.5
    // seconds, so a target moving at 10 units per second is aimed at 5 units ahead.
    point += agent->velocity() * (glm::length(point - from) / kShotSpeed);
  }
  // Being off the heading makes a target count as farther, up to double at the edge of the cone.
  // With a cone of 28 degrees, one at 50 units and 14 degrees scores 75 and loses to one at 60
  // units straight ahead.
  found = {point, target, distance * (1 + angle / ConeDegrees)};
  return true;
}

bool DinoAimPoint::inSight(const Candidate& target, eng::vec3 from) const {
  const eng::vec3 toTarget = target.point - from;
  const std::optional<eng::SceneRayHit> hit =
      eng::raycast(from, toTarget, glm::length(toTarget) + 1);
  // The ray reaches one unit past the point, and hitting nothing counts as a clear view. The
  // dinosaur's own colliders do not block it, since the ray may start inside them.
  if (!hit) return true;
  return belongsTo(hit->object, target.object) ||
         hit->object->getComponentInParent<DinoController>() != nullptr;
}

void DinoAimPoint::aim() {
  const DinoController& dino = *DinoController::myScript;
  const eng::Transform& body = dino.transform();
  eng::vec3 heading = Aim ? Aim->forward() : body.right();  // the dinosaur travels along its +X
  // Flattened to match candidate, which measures distance and angle on the ground plane.
  heading.y = 0;
  heading = glm::normalize(heading);
  const eng::vec3 from = Mouth ? Mouth->position() : body.position();

  std::vector<Candidate> found;
  for (const eng::Transform* child : Targets->transform().children()) {
    const eng::GameObject& object = child->gameObject();
    Candidate c;
    if (object.activeInHierarchy() && candidate(object, from, heading, c)) found.push_back(c);
  }
  std::sort(found.begin(), found.end(),
            [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  // Rays are limited to the three best scores, which bounds the cost per frame however many
  // opponents there are.
  const int tests = std::min(static_cast<int>(found.size()), kSightTests);
  for (int i = 0; i < tests; ++i) {
    if (inSight(found[static_cast<std::size_t>(i)], from)) {
      transform().setPosition(found[static_cast<std::size_t>(i)].point);
      return;
    }
  }
  // Nothing in clear sight: the volley still goes toward the nearest, and smashes what stands
  // in its way.
  if (!found.empty()) {
    transform().setPosition(found.front().point);
    return;
  }
  // The rest point follows the heading, so turning the aim still turns the volley when there is no
  // target.
  eng::vec3 rest = body.position() + heading * RestDistance;
  rest.y = body.position().y + kRestHeight;
  transform().setPosition(rest);
}
