#pragma once
// The menu's 3D world: a dinosaur park at sunset on the edge of the city. The main page looks
// at the chosen dinosaur standing on a rock with the skyline behind; further along the park the
// ten dinosaurs stand on turntables, one stand each, for the dinosaur page. Each stand's first
// child is the pose that frames its dinosaur.

#include <array>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct Showroom {
  eng::GameObject* camera = nullptr;    // the main camera, at the main page's pose
  eng::GameObject* menuPose = nullptr;  // Pos_AtMenu
  std::array<eng::GameObject*, 10> stands{};
};

Showroom buildShowroom(eng::World& world);

}  // namespace content
