#include "content/camera/drag_turn.h"

#include "camera/mouse_drag_fun.h"
#include "content/dinos/dino_model.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"

namespace content {

void addDragTurn(eng::World& world, eng::GameObject& model) {
  // The bounds come scaled as the model stands; the collider takes the model's own units.
  const eng::Bounds bounds = modelBounds(model);
  const eng::vec3 scale = model.transform().localScale();
  auto& box = model.addComponent<eng::BoxCollider>();
  box.setCenter((bounds.min + bounds.max) * 0.5f / scale);
  box.setSize((bounds.max - bounds.min) / scale);
  eng::GameObject& line = eng::createObject(world, "DragTurnState", &model.transform());
  auto& state = line.addComponent<eng::ui::Text>();
  line.setActive(false);
  auto& turn = model.addComponent<MouseDragFun>();
  turn.Mytxt = state;
}

}  // namespace content
