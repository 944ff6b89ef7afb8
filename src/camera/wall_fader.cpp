/*
 * Keeps an entry for each wall that is not yet solid again. update() clears the marks, marks the
 * walls passed in, adding unknown ones, then steps every fade and hands it to the meshes.
 */
#include "camera/wall_fader.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/mesh_renderer.h"

WallFader::Wall& WallFader::entryFor(eng::GameObject& object) {
  for (Wall& wall : walls_) {
    if (wall.object.get() == &object) return wall;
  }
  // The reference holds only until walls_ grows or shrinks, so use it at once.
  Wall& added = walls_.emplace_back();
  added.object = object;
  for (eng::MeshRenderer* renderer : object.getComponentsInChildren<eng::MeshRenderer>(true)) {
    added.renderers.emplace_back(*renderer);
  }
  return added;
}

void WallFader::apply(const Wall& wall) {
  for (const eng::Ref<eng::MeshRenderer>& renderer : wall.renderers) {
    if (eng::MeshRenderer* mesh = renderer.get()) mesh->setFade(wall.fade);
  }
}

void WallFader::update(std::span<eng::GameObject* const> inTheWay, float dt) {
  for (Wall& wall : walls_) wall.inTheWay = false;
  for (eng::GameObject* object : inTheWay) entryFor(*object).inTheWay = true;
  for (Wall& wall : walls_) {
    // With dt 0.05 a wall gains about 0.22 on the way in and loses about 0.09 on the way out.
    const float step = wall.inTheWay ? dt * kFaded / kFadeInTime : -dt * kFaded / kFadeOutTime;
    wall.fade = std::clamp(wall.fade + step, 0.0f, kFaded);
    apply(wall);
  }
  // Runs after apply(), so the meshes have received fade 0 before their entry is dropped.
  std::erase_if(walls_, [](const Wall& wall) { return wall.fade <= 0 || !wall.object.alive(); });
}

void WallFader::clear() {
  for (Wall& wall : walls_) {
    wall.fade = 0;
    apply(wall);
  }
  walls_.clear();
}

float WallFader::fadeOf(const eng::GameObject& wall) const {
  for (const Wall& entry : walls_) {
    if (entry.object.get() == &wall) return entry.fade;
  }
  return 0;
}
