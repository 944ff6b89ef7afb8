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
    // Writes a pose that animate() left unwritten because no frame was going to be drawn.
    virtual void writeOwedPose() {}

   protected:
    // Whether the frames of this run are drawn; true while outside the system.
    bool posesDrawnEachFrame() const { return !system_ || system_->drawsEachFrame(); }

   private:
    friend class AnimationSystem;
    static constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
    std::size_t slot_ = kOutside;
    const AnimationSystem* system_ = nullptr;
  };

  static AnimationSystem& of(World& world);

  void join(Member& member);
  void leave(Member& member);  // harmless when not joined
  std::size_t memberCount() const { return members_.size(); }

  // A run that draws no frames (headless) need not write the poses that only the renderer
  // reads; before a picture is taken, writeOwedPoses() brings them up to date.
  void setDrawsEachFrame(bool on) { drawsEachFrame_ = on; }
  bool drawsEachFrame() const { return drawsEachFrame_; }
  void writeOwedPoses();

  void afterRoutines(World& world) override;
  // After tweens and agents have moved the objects whose children animate.
  int order() const override { return 50; }

 private:
  std::vector<Member*> members_;
  bool drawsEachFrame_ = true;
};

}  // namespace eng
