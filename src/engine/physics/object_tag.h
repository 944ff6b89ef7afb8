#pragma once
// What the pair filter, the contact tracker and the queries need to know about a Bullet object,
// packed into its user indices so that no lookup is needed on the hot paths:
//   user index  = collider slot of a standalone object, -1 for a body's compound
//   user index2 = body slot of a body's compound or of a trigger riding on a body, else -1
//   user index3 = the packed ObjectTag below

#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace eng {

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

struct ObjectTag {
  int layer = 0;
  bool trigger = false;
  bool solidless = false;  // a body whose colliders are all triggers (or none): it touches nothing
  Motion motion = Motion::Static;

  int pack() const {
    return layer | (trigger ? 1 << 5 : 0) | (solidless ? 1 << 6 : 0) |
           static_cast<int>(motion) << 7;
  }
  static ObjectTag unpack(int bits) {
    return {bits & 31, (bits >> 5 & 1) != 0, (bits >> 6 & 1) != 0,
            static_cast<Motion>(bits >> 7 & 3)};
  }
};

inline ObjectTag tagOf(const btCollisionObject& object) {
  return ObjectTag::unpack(object.getUserIndex3());
}
inline int colliderSlotOf(const btCollisionObject& object) {
  return object.getUserIndex();
}
inline int bodySlotOf(const btCollisionObject& object) {
  return object.getUserIndex2();
}

inline void setIdentity(btCollisionObject& object, int colliderSlot, int bodySlot, ObjectTag tag) {
  object.setUserIndex(colliderSlot);
  object.setUserIndex2(bodySlot);
  object.setUserIndex3(tag.pack());
}

}  // namespace eng
