#pragma once
// The camera every scene starts with: named "Main Camera", tagged "MainCamera".

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

eng::GameObject& addMainCamera(eng::World& world, eng::vec3 position = {0, 1, -10},
                               eng::vec3 eulerAngles = {0, 0, 0});

}  // namespace content
