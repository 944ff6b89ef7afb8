/*
 * Reduces the dispatcher's manifolds to one entry per collider pair, split into trigger overlaps
 * and solid contacts, then lets keepNew compare each list with the keys kept from the last update.
 * The touches point at the dispatcher's own manifolds, so the begun lists have to be read before
 * those are released.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/object_tag.h"

namespace eng {

namespace {

bool involvesDynamic(ObjectTag tag0, ObjectTag tag1) {
  return tag0.motion == Motion::Dynamic || tag1.motion == Motion::Dynamic;
}

}  // namespace

void ContactTracker::update(btDispatcher& dispatcher, const ColliderResolver& resolver) {
  contactsNow_.clear();
  overlapsNow_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // A manifold can exist for a pair that is near but has no contact points.
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject& object0 = *manifold->getBody0();
    const btCollisionObject& object1 = *manifold->getBody1();
    // Every point of a manifold belongs to the same pair of compound children.
    const btManifoldPoint& point = manifold->getContactPoint(0);
    const int slot0 = resolver.colliderAt(object0, point.m_index0);
    const int slot1 = resolver.colliderAt(object1, point.m_index1);
    if (slot0 < 0 || slot1 < 0 || slot0 == slot1) continue;
    Touch touch;
    // Ordering the slots gives a pair one key in either body order: slots 7 and 3 become a = 3, b
    // = 7 with aIsBody0 false.
    touch.aIsBody0 = slot0 < slot1;
    touch.a = static_cast<std::uint32_t>(std::min(slot0, slot1));
    touch.b = static_cast<std::uint32_t>(std::max(slot0, slot1));
    touch.manifold = manifold;
    const ObjectTag tag0 = tagOf(object0);
    const ObjectTag tag1 = tagOf(object1);
    if (tag0.trigger || tag1.trigger) {
      overlapsNow_.push_back(touch);
    } else if (involvesDynamic(tag0, tag1)) {
      contactsNow_.push_back(touch);
    }
  }
  keepNew(contactsNow_, touching_, contactsBegun_);
  keepNew(overlapsNow_, overlapping_, overlapsBegun_);
}

void ContactTracker::keepNew(std::vector<Touch>& now, std::vector<std::uint64_t>& before,
                             std::vector<Touch>& begun) {
  // Sorting serves both the duplicate removal and the merge below; being stable, it lets the
  // pair's first manifold in dispatcher order survive.
  std::stable_sort(now.begin(), now.end(),
                   [](const Touch& l, const Touch& r) { return l.key() < r.key(); });
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Touch& l, const Touch& r) { return l.key() == r.key(); }),
            now.end());
  begun.clear();
  auto previous = before.begin();
  for (const Touch& touch : now) {
    while (previous != before.end() && *previous < touch.key()) ++previous;
    // With keys 5 and 9 before and 5, 7, 9 now, only 7 is new.
    if (previous == before.end() || *previous != touch.key()) begun.push_back(touch);
  }
  before.clear();
  for (const Touch& touch : now) before.push_back(touch.key());
}

void ContactTracker::forget(std::uint32_t colliderSlot) {
  const auto involves = [colliderSlot](std::uint64_t key) {
    return (key >> 32) == colliderSlot || (key & 0xffffffffu) == colliderSlot;
  };
  std::erase_if(touching_, involves);
  std::erase_if(overlapping_, involves);
}

}  // namespace eng
