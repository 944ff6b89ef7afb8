/*
 * Forwards named keys, axes and buttons to the world's input system, which SetUp must have created
 * first.
 */
#include "engine/input/input_system.h"
#include "forest_scene.h"

namespace forest::test {

void ForestScene::key(const std::string& name, bool down) {
  input->injectKey(eng::keyFromName(name), down);
}

void ForestScene::axis(const std::string& name, float value) {
  input->setVirtualAxis(name, value);
}

void ForestScene::virtualButton(const std::string& name, bool down) {
  input->setVirtualButton(name, down);
}

}  // namespace forest::test
