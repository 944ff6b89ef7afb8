/*
 * Keeps an unordered list of joined members and steps each of them once a frame. A member stores
 * its own index in that list, so joining and leaving need no search.
 */
#include "engine/anim/animation_system.h"

#include <memory>

#include "engine/core/world_handle.h"

namespace eng {

AnimationSystem& AnimationSystem::of(World& world) {
  if (AnimationSystem* existing = eng::systemOf<AnimationSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<AnimationSystem>());
}

void AnimationSystem::join(Member& member) {
  if (member.slot_ != Member::kOutside) return;
  member.slot_ = members_.size();
  member.system_ = this;
  members_.push_back(&member);
}

void AnimationSystem::leave(Member& member) {
  if (member.slot_ == Member::kOutside) return;
  // The last member fills the gap, so step order can change. If the leaver is last, this writes it
  // onto itself and kOutside below settles it.
  Member* last = members_.back();
  members_[member.slot_] = last;
  last->slot_ = member.slot_;
  members_.pop_back();
  member.slot_ = Member::kOutside;
  member.system_ = nullptr;
}

void AnimationSystem::afterRoutines(World& world) {
  // Sampling runs no game code, so nobody joins or leaves while this loop runs.
  const float dt = eng::timeOf(world).delta();
  for (Member* member : members_) member->animate(dt);
}

void AnimationSystem::writeOwedPoses() {
  for (Member* member : members_) member->writeOwedPose();
}

}  // namespace eng
