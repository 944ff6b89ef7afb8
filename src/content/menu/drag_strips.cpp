#include "content/menu/drag_strips.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/drag_strip.h"

namespace content::strips {

eng::GameObject& stripHolder(eng::World& world, eng::GameObject& parent, std::string name,
                             Fractions place) {
  return addPanel(world, &parent, std::move(name), place, {0, 0, 0, 0});
}

eng::GameObject& touchArea(eng::World& world, eng::GameObject& parent, Fractions place,
                           DragStrip& strip) {
  eng::GameObject& area = addPanel(world, &parent, "TouchTexture", place, {1, 1, 1, 0.001f});
  auto& button = area.addComponent<eng::ui::Button>();
  button.setOnPress([target = eng::Ref<DragStrip>(strip)](eng::GameObject&) {
    if (DragStrip* s = target.get()) s->Is_OnTexture = true;
  });
  strip.TouchTexture = *area.getComponent<eng::ui::Image>();
  return area;
}

void setTravel(DragStrip& strip, int axis, float overflow) {
  const float rest = strip.DragableObj->transform().position()[axis];
  if (axis == 0) {
    strip.Minlimit = rest;             // the near end: resting
    strip.Maxlimit = rest - overflow;  // the far end: scrolled fully left
  } else {
    strip.Minlimit = rest;
    strip.Maxlimit = rest + overflow;
  }
  // A pixel of drag moves the content a canvas unit: about the finger's own speed.
  strip.SpeedScroll = 1000;
}

}  // namespace content::strips
