#pragma once
// A small headless scene for the prop tests: a world with an in-memory store, quiet logs, and
// helpers that build the objects the props act on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"

namespace props::test {

class PropScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    eng::setPrefs(eng::Prefs::inMemory());
    world = eng::makeWorld();
  }

  void runSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) eng::frame(*world, 1.0f / 60);
  }

  eng::GameObject& object(const std::string& name, eng::vec3 position = eng::vec3(0),
                          const std::string& tag = "Untagged") {
    eng::GameObject& made = eng::createObject(*world, name);
    made.transform().setPosition(position);
    made.setTag(tag);
    return made;
  }

  // A prop with a solid box collider of `size` and no physics body.
  eng::GameObject& boxProp(const std::string& name, eng::vec3 position, const std::string& tag,
                           eng::vec3 size = eng::vec3(1)) {
    eng::GameObject& prop = object(name, position, tag);
    prop.addComponent<eng::BoxCollider>().setSize(size);
    return prop;
  }

  // An object that starts hidden under `parent`, as effects and messages do.
  eng::GameObject& hiddenChild(const std::string& name, eng::GameObject& parent,
                               eng::vec3 localPosition = eng::vec3(0)) {
    eng::GameObject& child = eng::createObject(*world, name, &parent.transform());
    child.transform().setLocalPosition(localPosition);
    child.setActive(false);
    return child;
  }

  eng::WorldHandle world;
};

}  // namespace props::test
