#pragma once
// Lets the player turn a dinosaur on show by dragging over it: a box collider round the model,
// so the pointer finds it, and MouseDragFun, with its state line kept but not drawn.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

void addDragTurn(eng::World& world, eng::GameObject& model);

}  // namespace content
