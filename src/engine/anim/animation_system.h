#pragma once
// Advances every live animation player and state machine once a frame, after routines, in
// scaled time (time scale 0 freezes them). Players join when they become active and enabled
// and leave when they stop being so; the world makes the system on first use.

#include <cstddef>
#include <vector>

#include "engine/core/system.h"

namespace eng {

class AnimationSystem final : public System {
 public:
  // Something the system steps each frame.
  class Member {
   public:
    Member() = default;
    Member(const Member&) {}  // a copy starts outside the system
    Member& operator=(const Member&) = delete;
    virtual ~Member() = default;
    virtual void animate(float dt) = 0;

   private:
    friend class AnimationSystem;
    static constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
    std::size_t slot_ = kOutside;
  };

  static AnimationSystem& of(World& world);

  void join(Member& member);
  void leave(Member& member);  // harmless when not joined
  std::size_t memberCount() const { return members_.size(); }

  void afterRoutines(World& world) override;
  // After tweens and agents have moved the objects whose children animate.
  int order() const override { return 50; }

 private:
  std::vector<Member*> members_;
};

}  // namespace eng
