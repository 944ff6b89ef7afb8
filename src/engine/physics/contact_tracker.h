#pragma once
// Turns Bullet's persistent manifolds into "began touching" lists. After each step it reads the
// dispatcher's manifolds (no extra collision tests), reduces them to pairs of colliders, and
// compares them with the pairs of the previous step: only pairs that are new are reported. Pairs
// are keyed by collider slots, so a collider whose Bullet object is rebuilt (resized, its body
// removed) keeps its pairs as long as it keeps touching.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace eng {

// Maps a Bullet object and the child index of a manifold point to a collider slot.
class ColliderResolver {
 public:
  virtual int colliderAt(const btCollisionObject& object, int childIndex) const = 0;

 protected:
  ~ColliderResolver() = default;
};

class ContactTracker {
 public:
  struct Touch {
    std::uint32_t a = 0;  // the lower collider slot
    std::uint32_t b = 0;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;  // collider a sits on the manifold's first object

    std::uint64_t key() const { return std::uint64_t{a} << 32 | b; }
  };

  // Reads every manifold; fills contactsBegun() and overlapsBegun().
  void update(btDispatcher& dispatcher, const ColliderResolver& resolver);

  // Solid pairs (at least one dynamic side) that started touching in the last update.
  const std::vector<Touch>& contactsBegun() const { return contactsBegun_; }
  // Pairs with at least one trigger that started overlapping in the last update.
  const std::vector<Touch>& overlapsBegun() const { return overlapsBegun_; }

  // Drops every pair of a collider that was removed or disabled, so that it reports afresh.
  void forget(std::uint32_t colliderSlot);

 private:
  static void keepNew(std::vector<Touch>& now, std::vector<std::uint64_t>& before,
                      std::vector<Touch>& begun);

  std::vector<Touch> contactsNow_;
  std::vector<Touch> overlapsNow_;
  std::vector<std::uint64_t> touching_;
  std::vector<std::uint64_t> overlapping_;
  std::vector<Touch> contactsBegun_;
  std::vector<Touch> overlapsBegun_;
};

}  // namespace eng
