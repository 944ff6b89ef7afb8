/*
 * Turns a scored hit into an on-screen marker, then passes the hit on to the scene's feedback.
 * onCreate publishes the component in a static reference; TextUpClone2 projects the hit, copies
 * the template, fills in the copy and activates it.
 */
#include "menu/text_up.h"

#include <string>

#include "dino/hit_feedback.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/ui/text.h"

void Text_Up::describe(eng::ClassInfo<Text_Up>& c) {
  c.name("Text_Up")
      .field("MainText", &Text_Up::MainText)
      .field("MainText2", &Text_Up::MainText2)
      .field("Clone", &Text_Up::Clone)
      .field("Clone2", &Text_Up::Clone2)
      .instance("myScript", &myScript);
}

void Text_Up::onCreate() {
  myScript = *this;
}

void Text_Up::TextUpClone2(int value, eng::vec3 position) {
  // Throws before anything is copied, so without a main camera the hit gets neither marker nor
  // feedback.
  const eng::Camera* camera = eng::mainCamera(world());
  if (!camera) throw eng::MissingReference("no main camera for the score pop-up");
  const eng::vec3 viewport = camera->worldToViewportPoint(position);
  const eng::GameObject& marker = *MainText2;
  eng::GameObject& copy = eng::instantiate(world(), marker, marker.transform().parent());
  // A hit at the centre of the view lands at x 0.5, y 0.5.
  copy.transform().setLocalPosition(viewport);
  copy.transform().setLocalRotation(eng::quat(1, 0, 0, 0));
  // The copy shows the points the hit scored, not the template's own text.
  if (auto* label = copy.getComponent<eng::ui::Text>()) label->setText("+" + std::to_string(value));
  Clone2 = copy;
  // Activated last, once place and text are set.
  copy.setActive(true);
  if (HitFeedback* feedback = HitFeedback::myScript.get()) feedback->Hit(value, position);
}
