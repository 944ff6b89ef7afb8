#pragma once
// The current world for game code, by declaration only: a behaviour or a scene builder that
// finds, spawns and destroys objects includes this rather than world.h, so it does not rebuild
// whenever the world's internals change. Reaching into World itself (world().loadScene(...),
// systems) still needs world.h.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace eng {

class Component;
class GameObject;
class Transform;
class World;

World& world();
const Time& time();
GameObject* find(std::string_view name);
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, vec3 position, quat rotation,
                        Transform* parent = nullptr);
void destroy(GameObject& object, float delay = 0);
void destroy(Component& component, float delay = 0);

// A new root object (or a child of `parent`) in `world`, which need not be the current one: scene
// builders are handed the world they fill.
GameObject& createObject(World& world, std::string name, Transform* parent = nullptr);

}  // namespace eng
