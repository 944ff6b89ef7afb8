#include "level/page_entrance.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace level {
namespace {

constexpr float kPartTime = 0.5f;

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

}  // namespace

void playEntrance(float distance, const EntranceGroups& groups, EntranceTiming timing,
                  EntranceHome& home) {
  float delay = slideIn(groups.movefrom_obj, "y", distance, timing.firstDelay, 0.1f, home);
  for (const eng::Ref<eng::GameObject>& entry : groups.scalefrom_obj) {
    eng::GameObject& object = *entry;
    sendHome(object, home);
    eng::tween::scaleFrom(object, part(delay).set("scale", eng::vec3(0)));
    delay += 0.1f;
  }
  slideIn(groups.fromLeft_obj, "x", -distance, 0.8f, 0.1f, home);
  slideIn(groups.fromDown_obj, "y", -distance, timing.downDelay, 0.1f, home);
  slideIn(groups.fromRight_obj, "x", timing.rightOffset, 1.0f, 0.2f, home);
}

}  // namespace level
