// The page entrance: which delay each part waits before it flies home, in both orders, with
// the running delay counting empty entries too.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/tween/tweens.h"
#include "menu/page_entrance.h"

namespace {

// Finer than the 60 fps of the other menu tests: the tolerance of 1.5 frames is then 12.5 ms, far
// below the 0.1 s between neighbouring parts.
constexpr float kEntranceFrame = 1.0f / 120;

using Group = std::vector<const char*>;  // part names; "" an empty entry

// One entrance with its expected departures in seconds, keyed by part name. Empty entries have no
// delay of their own here; they show only in the delays of the parts after them.
struct OrderCase {
  const char* name;
  menu::EntranceTiming timing;
  Group drops, grows, left, down, right;
  std::map<std::string, float> delays;
};

class PageEntrance : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::tween::install(world);
  }

  // An empty name becomes an empty reference and keeps its slot, since the running delay counts
  // slots and not objects.
  menu::ObjectList parts(const Group& names) {
    menu::ObjectList list;
    for (const char* name : names) {
      if (std::string_view(name).empty()) {
        list.emplace_back();
      } else {
        list.emplace_back(eng::createObject(world, name));
      }
    }
    return list;
  }

  // The time each part leaves where the entrance put it.
  std::map<std::string, float> departures(const std::vector<eng::GameObject*>& objects) {
    std::map<std::string, eng::vec3> start;
    for (eng::GameObject* o : objects) {
      // Position and scale are added into one vector, so a part that flies and a part that grows
      // are caught by the same comparison.
      start[o->name()] = o->transform().localPosition() + o->transform().localScale();
    }
    std::map<std::string, float> left;
    // 400 frames are about 3.3 s, long enough for the last part to leave and land. The caller
    // relies on this when it checks the resting places afterwards.
    for (int frame = 1; frame <= 400; ++frame) {
      eng::frame(world, kEntranceFrame);
      for (eng::GameObject* o : objects) {
        const eng::vec3 now = o->transform().localPosition() + o->transform().localScale();
        // Only the first change counts; later frames of the flight must not overwrite the
        // departure time.
        if (!left.contains(o->name()) && glm::length(now - start[o->name()]) > 1e-4f) {
          // A change seen after a frame happened during it, so the time is that of the frame's
          // start: first seen after frame 13, it gives 12 / 120 = 0.1 s.
          left[o->name()] = static_cast<float>(frame - 1) * kEntranceFrame;
        }
      }
    }
    return left;
  }

  // Declared before the reference below, which is initialised from it.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
};

TEST_F(PageEntrance, EachOrderStaggersItsGroups) {
  using menu::EntranceOrder;
  // In the cascade, the drops start at 0.8 s and each slot adds 0.1 s: d1 at 0.8, the empty slot
  // uses up 0.9, d3 leaves at 1.0, then l1 at 1.1 and g1 at 1.2. The right group runs on its own
  // count, 0.2 s apart.
  const OrderCase cases[] = {
      {"drops first (the main page, the result pages)",
       {EntranceOrder::DropsFirst, 0.1f, 1.0f, 1000},
       {"d1", "d2"},
       {"g1"},
       {"l1", "l2"},
       {"u1"},
       {"r1", "r2"},
       {{"d1", 0.1f},
        {"d2", 0.2f},
        {"g1", 0.3f},
        {"l1", 0.8f},
        {"l2", 0.9f},
        {"u1", 1.0f},
        {"r1", 1.0f},
        {"r2", 1.2f}}},
      {"cascade (the level page), an empty drop entry counted",
       {EntranceOrder::Cascade, 0.8f, 1.0f, 1600},
       {"d1", "", "d3"},
       {"g1"},
       {"l1"},
       {"u1"},
       {"r1", "r2"},
       {{"d1", 0.8f},
        {"d3", 1.0f},
        {"l1", 1.1f},
        {"g1", 1.2f},
        {"u1", 1.0f},
        {"r1", 0.6f},
        {"r2", 0.8f}}},
  };
  for (const OrderCase& c : cases) {
    const menu::ObjectList drops = parts(c.drops), grows = parts(c.grows), left = parts(c.left),
                           down = parts(c.down), right = parts(c.right);
    std::vector<eng::GameObject*> objects;
    for (const menu::ObjectList* group : {&drops, &grows, &left, &down, &right}) {
      for (const auto& entry : *group) {
        // Empty entries are left out of the measuring only; playEntrance still receives them in
        // its groups.
        if (entry) objects.push_back(entry.get());
      }
    }
    // A home away from the origin tells an offset from an absolute place: a drop must start at 20
    // + 500 = 520, and a right part at 10 plus its offset.
    for (eng::GameObject* o : objects) o->transform().setLocalPosition({10, 20, 0});
    menu::EntranceHome home;
    menu::playEntrance(500, {drops, grows, left, down, right}, c.timing, home);
    // The "from" tweens put the parts at their offsets at once.
    EXPECT_FLOAT_EQ(drops[0]->transform().localPosition().y, 520) << c.name;
    EXPECT_FLOAT_EQ(right[0]->transform().localPosition().x, 10 + c.timing.rightOffset) << c.name;
    EXPECT_FLOAT_EQ(grows[0]->transform().localScale().x, 0) << c.name;
    // This also runs the clock, so the starting offsets have to be checked before it and the
    // landing places after it.
    const std::map<std::string, float> left_ = departures(objects);
    for (const auto& [part, delay] : c.delays) {
      ASSERT_TRUE(left_.contains(part)) << c.name << ": " << part;
      EXPECT_NEAR(left_.at(part), delay, 1.5f * kEntranceFrame) << c.name << ": " << part;
    }
    for (eng::GameObject* o : objects) {
      EXPECT_NEAR(o->transform().localPosition().x, 10, 1e-3f) << c.name << ": " << o->name();
      EXPECT_NEAR(o->transform().localPosition().y, 20, 1e-3f) << c.name << ": " << o->name();
      EXPECT_NEAR(o->transform().localScale().x, 1, 1e-3f) << c.name << ": " << o->name();
    }
  }
}

// Shown again halfway through, a page's parts start from where they rest, not from where the
// first entrance had got them to.
TEST_F(PageEntrance, ShowingAgainMidWayStartsFromHome) {
  const menu::ObjectList drops = parts({"d1"});
  drops[0]->transform().setLocalPosition({0, 50, 0});
  // The same home goes to both calls below; it is what carries the resting place from the first
  // entrance to the second.
  menu::EntranceHome home;
  const menu::ObjectList none;
  const menu::EntranceTiming timing{menu::EntranceOrder::Cascade, 0.1f, 1.0f, 1000};
  menu::playEntrance(500, {drops, none, none, none, none}, timing, home);
  // 40 frames are about 0.33 s; after the 0.1 s delay the part has been flying for some 28 frames.
  for (int i = 0; i < 40; ++i) eng::frame(world, kEntranceFrame);  // part of the way
  menu::playEntrance(500, {drops, none, none, none, none}, timing, home);
  // 50 + 500: the offset is added to the resting height, not to the height reached in mid-flight.
  EXPECT_FLOAT_EQ(drops[0]->transform().localPosition().y, 550);
  // One more second covers the delay and the whole second flight, which must end at the original
  // 50.
  for (int i = 0; i < 120; ++i) eng::frame(world, kEntranceFrame);
  EXPECT_NEAR(drops[0]->transform().localPosition().y, 50, 1e-3f);
}

}  // namespace
