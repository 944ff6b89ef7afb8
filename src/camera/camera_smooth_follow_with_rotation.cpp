/*
 * Trails a followed target from behind, looking at it, while a finger dragged over the scene
 * swings the view round and changes its height. Two delayed calls chained from the first frame
 * open the gate that the late frame checks. From then on each late frame first turns the drag into
 * a yaw offset and a height, then places the rig from them, so the order of the two matters. Both
 * steps meet only in those shared fields, and resetting the follow values drops whatever turn and
 * height the player had dragged to.
 */
#include "camera/camera_smooth_follow_with_rotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/input/input.h"
#include "engine/render/camera_view.h"
#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kNearLayersReach = 200;  // layers 8 to 11 are drawn this far from the rig
constexpr float kMomentumKeptPerStep = 0.9f;
constexpr float kMomentumStep = 0.02f;
constexpr float kPullUpRate = 0.5f;  // toward the point `distance` above the target, per second

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// The contact that pressed the scene this frame inside the window, if any.
const eng::PointerContact* scenePress(const CameraSmoothFollowWithRotation& rig,
                                      const eng::Input& in, const eng::ui::UiSystem* ui) {
  for (const eng::PointerContact& contact : in.contacts()) {
    // Only a contact that begins this frame counts, so a finger sliding into the window from
    // outside never starts a drag.
    if (!contact.began() || in.claimed(contact.id)) continue;
    // Without a UI system there is nothing to ask, and the window test alone decides.
    if (ui && ui->ownsPointer(contact.id)) continue;
    if (rig.insideDragWindow(contact.position)) return &contact;
  }
  return nullptr;
}

}  // namespace

void CameraSmoothFollowWithRotation::describe(eng::ClassInfo<CameraSmoothFollowWithRotation>& c) {
  // The delayed calls below go by these strings, so "makeCamMove" and "shownful" must be renamed
  // in both places.
  c.name("CameraSmoothFollowWithRotation")
      .call("SetTargetForCameraToFollow",
            &CameraSmoothFollowWithRotation::SetTargetForCameraToFollow)
      .call("SpriteFade", &CameraSmoothFollowWithRotation::SpriteFade)
      .call("OnSpriteFadeComplete", &CameraSmoothFollowWithRotation::OnSpriteFadeComplete)
      .call("makeCamMove", &CameraSmoothFollowWithRotation::makeCamMove)
      .call("shownful", &CameraSmoothFollowWithRotation::shownful)
      .field("_tFreeHandView", &CameraSmoothFollowWithRotation::_tFreeHandView)
      .field("target", &CameraSmoothFollowWithRotation::target)
      .field("distance", &CameraSmoothFollowWithRotation::distance)
      .field("height", &CameraSmoothFollowWithRotation::height)
      .field("rotationOffSet", &CameraSmoothFollowWithRotation::rotationOffSet)
      .field("rotationDamping", &CameraSmoothFollowWithRotation::rotationDamping)
      .field("heightDamping", &CameraSmoothFollowWithRotation::heightDamping)
      .field("XTouchSwipeLowerLimit", &CameraSmoothFollowWithRotation::XTouchSwipeLowerLimit)
      .field("XTouchSwipeHighrLimit", &CameraSmoothFollowWithRotation::XTouchSwipeHighrLimit)
      .field("YTouchSwipeLowerLimit", &CameraSmoothFollowWithRotation::YTouchSwipeLowerLimit)
      .field("YTouchSwipeHigherLimit", &CameraSmoothFollowWithRotation::YTouchSwipeHigherLimit)
      .field("startView", &CameraSmoothFollowWithRotation::startView)
      .field("ShownFull", &CameraSmoothFollowWithRotation::ShownFull)
      .field("isSingleTouch", &CameraSmoothFollowWithRotation::isSingleTouch)
      .field("xOffset", &CameraSmoothFollowWithRotation::xOffset)
      .field("yOffset", &CameraSmoothFollowWithRotation::yOffset)
      .instance("Instance", &Instance);
}

void CameraSmoothFollowWithRotation::onFirstFrame() {
  setCulling();
  const eng::vec2 screen = eng::input().screenSize();
  // The drag window leaves a margin on each side: on an 1800 by 800 screen it spans x 180 to 1600
  // and y 100 to 720.
  XTouchSwipeLowerLimit = screen.x / 10;
  XTouchSwipeHighrLimit = screen.x - screen.x / 9;
  YTouchSwipeLowerLimit = screen.y * 0.125f;
  YTouchSwipeHigherLimit = screen.y - screen.y / 10;
  invoke("makeCamMove", 0.1f);
  target = _tFreeHandView;
  setFollowValues();
}

// The rig's camera (on the rig or below it) draws the small things of layers 8 to 11 only
// nearby.
void CameraSmoothFollowWithRotation::setCulling() {
  eng::Camera* camera = gameObject().getComponentInChildren<eng::Camera>(true);
  if (!camera) return;
  std::array<float, eng::kLayerCount> reach{};
  for (int layer = 8; layer <= 11; ++layer)
    reach[static_cast<std::size_t>(layer)] = kNearLayersReach;
  camera->setLayerCullDistances(reach);
}

void CameraSmoothFollowWithRotation::setFollowValues() {
  // The yaw offset is subtracted later, so 10 here puts a target heading of 90 at a wanted yaw of
  // 80.
  rotationOffSet = {0, 10, 0};
  distance = kDistance;
  height = kHeight;
  rotationDamping = 3;
  heightDamping = 2;
}

void CameraSmoothFollowWithRotation::makeCamMove() {
  startView = false;
  invoke("shownful", 0.2f);
}

void CameraSmoothFollowWithRotation::shownful() {
  target = _tFreeHandView;
  ShownFull = true;
  setFollowValues();
}

// Resets the follow but leaves the gate alone: before `shownful` has run, this does not start the
// rig moving.
void CameraSmoothFollowWithRotation::SetTargetForCameraToFollow() {
  target = _tFreeHandView;
  setFollowValues();
}

// Changes the alpha alone; the other channels are read back and kept.
void CameraSmoothFollowWithRotation::SpriteFade(float value) {
  eng::ui::Image& image = *playui->getComponent<eng::ui::Image>();
  eng::vec4 colour = image.color();
  colour.a = value;
  image.setColor(colour);
}

void CameraSmoothFollowWithRotation::OnSpriteFadeComplete() {
  SpriteFade(0);
}

bool CameraSmoothFollowWithRotation::insideDragWindow(eng::vec2 screen) const {
  return screen.x > XTouchSwipeLowerLimit && screen.x < XTouchSwipeHighrLimit &&
         screen.y > YTouchSwipeLowerLimit && screen.y < YTouchSwipeHigherLimit;
}

void CameraSmoothFollowWithRotation::onLateFrame() {
  // While any of these holds, the rig keeps its pose and drags go unread.
  if (startView || !target.alive() || !ShownFull) return;
  const float dt = eng::time().delta();
  dragInput(dt);
  place(dt);
}

void CameraSmoothFollowWithRotation::dragInput(float dt) {
  const eng::Input& in = eng::input();
  if (!isSingleTouch) {
    if (const eng::PointerContact* press =
            scenePress(*this, in, eng::systemOf<eng::ui::UiSystem>(world()))) {
      isSingleTouch = true;
      dragPointer_ = press->id;
      mv_InitialPos = eng::vec3(press->position, 0);
    }
  } else {
    const eng::PointerContact* held = in.contact(dragPointer_);
    // Leaving the window ends the drag for good; coming back needs a fresh press.
    if (!held || held->ended() || !insideDragWindow(held->position)) isSingleTouch = false;
  }
  if (isSingleTouch) {
    const eng::vec3 pointer(in.contact(dragPointer_)->position, 0);
    xDiff = pointer.x - mv_InitialPos.x;
    yDiff = pointer.y - mv_InitialPos.y;
    // Moving the start along makes each difference one frame's movement, and zero on the frame of
    // the press.
    mv_InitialPos = pointer;
    // A finger held still does not zero the offset, so the swing dies away instead of stopping
    // dead.
    if (std::abs(xDiff) > 0.001f) xOffset = xDiff * mf_FreeHandResponse;
    if (std::abs(yDiff) > 0.001f) yOffset = yDiff * mf_FreeHandResponse;
  }
  // The power fits the decay to the frame's length: 0.02 s keeps 0.9, 0.04 s keeps 0.81. It runs
  // after release too, which lets the view coast.
  const float kept = std::pow(kMomentumKeptPerStep, dt / kMomentumStep);
  xOffset *= kept;
  yOffset *= kept;
  rotationOffSet.y -= xOffset;
  rotationOffSet.x = 0;
  height = std::clamp(height - yOffset, 0.0f, kMaxHeight);
}

void CameraSmoothFollowWithRotation::place(float dt) {
  const eng::Transform& followed = *target;
  const eng::vec3 at = followed.position();
  const float wantedYaw = followed.eulerAngles().y - rotationOffSet.y;
  const float wantedHeight = at.y + height;
  const eng::vec3 from = transform().position();
  // Eases from the rig's present yaw; the clamp stops a long frame overshooting. At damping 3, a
  // 0.02 s frame covers 6% of the turn.
  const float yaw =
      eng::lerpAngle(transform().eulerAngles().y, wantedYaw, clamp01(rotationDamping * dt));

  eng::vec3 position = at + eng::fromEuler({0, yaw, 0}) * eng::vec3(0, 0, -distance);
  // The position is rebuilt from the target every frame, so this pull does not build up. As y is
  // replaced next, it only draws the rig inward, by 1% of `distance` at 0.02 s.
  position = glm::mix(position, at + eng::vec3(0, distance, 0), clamp01(dt * kPullUpRate));
  // Height eases from last frame's own y, so the rig lags behind a target that rises or drops
  // suddenly.
  position.y = glm::mix(from.y, wantedHeight, clamp01(heightDamping * dt));
  transform().setPosition(position);
  // Must follow the move, since the direction is taken from the new position; the yaw it leaves is
  // where the next frame's easing starts.
  transform().lookAt(at);
}
