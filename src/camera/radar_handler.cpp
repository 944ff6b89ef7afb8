/*
 * Marks a mission target on the map with an icon at the target and a pointer at the dinosaur.
 * ShowLocationIcon sets them up on the first frame, then updateLocationMission moves them each
 * frame until the target's tag says it is spent. From then on retired_ stops the frame work, since
 * both objects may be gone. With NeedRadarIcon off, none of the engine hooks does anything.
 */
#include "camera/radar_handler.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/core/world_handle.h"
#include "engine/scene/sprite_renderer.h"

void RadarHandler::describe(eng::ClassInfo<RadarHandler>& c) {
  c.name("RadarHandler")
      .call("ShowLocationIcon", &RadarHandler::ShowLocationIcon)
      .call("updateLocationMission", &RadarHandler::updateLocationMission)
      .field("RadarRef", &RadarHandler::RadarRef)
      .field("MissionIcon", &RadarHandler::MissionIcon)
      .field("NeedRadarIcon", &RadarHandler::NeedRadarIcon)
      .field("MainIconMoveOut", &RadarHandler::MainIconMoveOut)
      .field("ScaleVal", &RadarHandler::ScaleVal);
}

void RadarHandler::ShowLocationIcon() {
  if (!NeedRadarIcon) return;
  eng::Transform& icon = MissionIcon->transform();
  if (!MainIconMoveOut) {
    icon.setLocalScale(eng::vec3(ScaleVal));
    return;
  }
  // Detached before it is scaled, so the local scale of 5 is its world scale too, whatever the
  // target's own scale.
  icon.setParent(nullptr, true);
  icon.setRotation(eng::fromEuler({90, 0, 0}));  // flat, facing up at the map cameras
  const eng::vec3 at = transform().position();
  icon.setPosition({at.x, kIconHeight, at.z});
  icon.setLocalScale(eng::vec3(kIconScale));
  RadarRef->transform().setParent(nullptr, true);
}

void RadarHandler::onFrame() {
  if (!NeedRadarIcon || retired_) return;
  if (spent()) {
    retire();
    return;
  }
  updateLocationMission();
}

void RadarHandler::updateLocationMission() {
  eng::Transform& icon = MissionIcon->transform();
  // An icon still under the target rides along with it, so only a detached one is placed here.
  if (MainIconMoveOut && !icon.isChildOf(transform())) {
    const eng::vec3 at = transform().position();
    icon.setPosition({at.x, kIconHeight, at.z});
  }
  eng::Transform& pointer = RadarRef->transform();
  const eng::vec3 dino = DinoController::myScript->MainDino_player->transform().position();
  pointer.setPosition({dino.x, kIconHeight, dino.z});
  pointer.lookAt(icon.position());
  // With a detached icon both sit at height 2, so this is distance over the ground: a target 36
  // away in x and 48 in z is at exactly 60, and its arrow stays hidden.
  const float distance = glm::distance(icon.position(), pointer.position());
  const eng::GameObject& arrow = eng::requireChild(eng::requireChild(*RadarRef, 0), 0);
  eng::requireComponent<eng::SpriteRenderer>(arrow).setEnabled(distance > kFarAway);
}

bool RadarHandler::spent() const {
  return gameObject().compareTag("SecondHit") || gameObject().compareTag("Finish");
}

// The icon and pointer live outside the target once moved out: they go when it is spent or gone.
void RadarHandler::retire() {
  // Keeps onDestroyed from retiring again when a spent target is destroyed later.
  retired_ = true;
  for (eng::GameObject* shown : {MissionIcon.get(), RadarRef.get()}) {
    // One already being destroyed needs no second call, and one still under the target is left to
    // the target's hierarchy.
    if (!shown || shown->isDestroying() || shown->transform().isChildOf(transform())) continue;
    eng::destroy(world(), *shown);
  }
}

void RadarHandler::onDestroyed() {
  if (NeedRadarIcon && !retired_) retire();
}
