#include "menu/page_entrance.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace menu {
namespace {

constexpr float kPartTime = 0.5f;
constexpr float kStep = 0.1f;
constexpr float kRightStep = 0.2f;

eng::tween::Options part(float delay) {
  return eng::tween::Options().set("time", kPartTime).set("delay", delay);
}

// Puts a part back where it rests, ending any entrance still under way.
void sendHome(eng::GameObject& object, EntranceHome& home) {
  const auto [at, fresh] = home.parts.try_emplace(
      object.id(),
      EntranceHome::Placement{object.transform().localPosition(), object.transform().localScale()});
  if (fresh) return;
  eng::tween::stop(object);
  object.transform().setLocalPosition(at->second.localPosition);
  object.transform().setLocalScale(at->second.localScale);
}

// Moves every entry in from `offset` along `axis` ("x" or "y"); returns the delay reached.
float slideIn(const ObjectList& group, const char* axis, float offset, float delay, float step,
              EntranceHome& home) {
  for (const eng::Ref<eng::GameObject>& entry : group) {
    if (eng::GameObject* object = entry.get()) {
      sendHome(*object, home);
      // In the parent's space, so a part riding on a part that drops in still lands home.
      const eng::vec3 at = object->transform().localPosition();
      const float from = (axis[0] == 'x' ? at.x : at.y) + offset;
      eng::tween::moveFrom(*object, part(delay).set(axis, from).set("islocal", true));
    }
    delay += step;
  }
  return delay;
}

// Grows every entry from nothing; returns the delay reached.
float growIn(const ObjectList& group, float delay, EntranceHome& home) {
  for (const eng::Ref<eng::GameObject>& entry : group) {
    eng::GameObject& object = *entry;
    sendHome(object, home);
    eng::tween::scaleFrom(object, part(delay).set("scale", eng::vec3(0)));
    delay += kStep;
  }
  return delay;
}

}  // namespace

void playEntrance(float distance, const EntranceGroups& groups, EntranceTiming timing,
                  EntranceHome& home) {
  if (timing.order == EntranceOrder::DropsFirst) {
    const float delay = slideIn(groups.movefrom_obj, "y", distance, timing.firstDelay, kStep, home);
    growIn(groups.scalefrom_obj, delay, home);
    slideIn(groups.fromLeft_obj, "x", -distance, 0.8f, kStep, home);
    slideIn(groups.fromDown_obj, "y", -distance, timing.downDelay, kStep, home);
    slideIn(groups.fromRight_obj, "x", timing.rightOffset, 1.0f, kRightStep, home);
    return;
  }
  float delay = slideIn(groups.movefrom_obj, "y", distance, timing.firstDelay, kStep, home);
  delay = slideIn(groups.fromLeft_obj, "x", -distance, delay, kStep, home);
  growIn(groups.scalefrom_obj, delay, home);
  slideIn(groups.fromDown_obj, "y", -distance, 1.0f, kStep, home);
  slideIn(groups.fromRight_obj, "x", timing.rightOffset, 0.6f, kRightStep, home);
}

void EntranceParts::playEntrance(EntranceTiming timing) {
  menu::playEntrance(val, {movefrom_obj, scalefrom_obj, fromLeft_obj, fromDown_obj, fromRight_obj},
                     timing, home_);
}

}  // namespace menu
