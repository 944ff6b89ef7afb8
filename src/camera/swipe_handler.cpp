#include "camera/swipe_handler.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "level/game_play_script.h"

namespace {

constexpr float kFirstSpeedPerSize = 0.02f;
constexpr float kSpeedPerSize = 0.03f;

}  // namespace

void SwipeHandler::describe(eng::ClassInfo<SwipeHandler>& c) {
  c.name("SwipeHandler")
      .call("ButtonClick", &SwipeHandler::ButtonClick)
      .field("bigMapView", &SwipeHandler::bigMapView)
      .field("bigMap2View", &SwipeHandler::bigMap2View)
      .field("offset", &SwipeHandler::offset)
      .field("curScreenPoint", &SwipeHandler::curScreenPoint)
      .field("SwipeSpeed", &SwipeHandler::SwipeSpeed);
}

void SwipeHandler::onFirstFrame() {
  SwipeSpeed = bigMapView->orthographicSize() * kFirstSpeedPerSize;
}

void SwipeHandler::onFrame() {
  const eng::Input& in = eng::input();
  if (in.pointerDown(0)) {
    currentStartPosition = offset = bigMapView->transform().position();
    curScreenPoint = eng::vec3(0);
  }
  if (!GamePlayScript::dragBegin) {
    wheel();
    return;
  }
  if (!pinch()) pan();
}

void SwipeHandler::pan() {
  const eng::Input& in = eng::input();
  curScreenPoint.x -= in.axis("Mouse X") * SwipeSpeed;
  curScreenPoint.z -= in.axis("Mouse Y") * SwipeSpeed;
  keepOverTheCity();
  bigMapView->transform().setPosition(curScreenPoint + offset);
}

// A pan stops where the map's edge meets the city's (or, zoomed out past the city, with the city
// in the middle), and dragging back moves it at once: the drag so far is held to what the
// camera could follow.
void SwipeHandler::keepOverTheCity() {
  const eng::Camera& map = *bigMapView;
  const eng::vec2 seen{map.orthographicSize() * map.aspect(), map.orthographicSize()};
  const auto limit = [](float at, float low, float high, float half) {
    if (high - low <= 2 * half) return (low + high) * 0.5f;
    return std::clamp(at, low + half, high - half);
  };
  const eng::vec3 wanted = offset + curScreenPoint;
  curScreenPoint.x = limit(wanted.x, PanMin.x, PanMax.x, seen.x) - offset.x;
  curScreenPoint.z = limit(wanted.z, PanMin.y, PanMax.y, seen.y) - offset.z;
}

// Two fingers on the map: the size follows the change of their distance. The pan then starts
// afresh from where the camera is, so lifting one finger does not jump the map.
bool SwipeHandler::pinch() {
  const eng::Input& in = eng::input();
  if (in.touchCount() < 2) return false;
  const eng::Touch& a = in.touch(0);
  const eng::Touch& b = in.touch(1);
  const float before = glm::distance(a.position - a.delta, b.position - b.delta);
  const float now = glm::distance(a.position, b.position);
  if (before > 1 && now > 1) setSize(bigMapView->orthographicSize() * before / now);
  currentStartPosition = offset = bigMapView->transform().position();
  curScreenPoint = eng::vec3(0);
  return true;
}

// The mouse wheel zooms like the buttons: away from you zooms in.
void SwipeHandler::wheel() {
  const float steps = eng::input().mouse().wheel();
  if (steps != 0) setSize(bigMapView->orthographicSize() - steps * kZoomStep);
}

void SwipeHandler::setSize(float size) {
  const float clamped = std::clamp(size, kSmallest, kLargest);
  bigMapView->setOrthographicSize(clamped);
  bigMap2View->setOrthographicSize(clamped);
  SwipeSpeed = clamped * kSpeedPerSize;
}

void SwipeHandler::ButtonClick(eng::GameObject& button) {
  eng::Camera& map = *bigMapView;
  const float size = map.orthographicSize();
  if (button.name() == "ZoomIn") {
    if (size > kSmallest) {
      map.setOrthographicSize(size - kZoomStep);
      bigMap2View->setOrthographicSize(bigMap2View->orthographicSize() - kZoomStep);
    }
    SwipeSpeed = map.orthographicSize() * kSpeedPerSize;
  }
  if (button.name() == "ZoomOut") {
    if (size < kLargest) {
      map.setOrthographicSize(size + kZoomStep);
      bigMap2View->setOrthographicSize(bigMap2View->orthographicSize() + kZoomStep);
    }
    SwipeSpeed = map.orthographicSize() * kSpeedPerSize;
  }
}
