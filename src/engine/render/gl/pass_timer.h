#pragma once
// GPU time of each pass of a frame. On a graphics card it comes from GL timer queries, whose
// results come back a frame or two late (the GPU draws behind the CPU): each frame's queries get
// their own set, read once the driver says it is done; until then the last figures stand.
// Mesa's llvmpipe stamps its queries on whichever rasteriser thread runs a tile, which adds up
// to nothing useful, so on a software rasteriser each pass is finished and timed by the clock
// instead: the pass's whole cost, the driver's vertex work on the main thread included.

#include <array>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/render_stats.h"

namespace eng::gl {

class PassTimer {
 public:
  PassTimer() = default;
  ~PassTimer();
  PassTimer(const PassTimer&) = delete;
  PassTimer& operator=(const PassTimer&) = delete;

  // `byClock`: finish each pass and read the clock (software rasterisers).
  void setEnabled(bool on, bool byClock) {
    enabled_ = on;
    byClock_ = byClock;
  }
  bool enabled() const { return enabled_; }

  // Starts a frame's set of queries, first taking in any older set that has finished.
  void beginFrame();
  // Passes are timed one after another (GL timer queries do not nest).
  void begin(PassKind kind);
  void end();
  // Waits for the frame just drawn (after a glFinish this does not stall) and takes it in.
  void collectNow();

  const PassTimes& times() const { return times_; }

 private:
  struct Query {
    GLuint id = 0;
    PassKind kind = PassKind::Shadow;
  };
  struct FrameSet {
    std::vector<Query> queries;
    std::size_t used = 0;
    bool pending = false;
  };
  static constexpr std::size_t kSets = 3;

  void takeIn(FrameSet& set);
  FrameSet& current() { return sets_[frame_ % kSets]; }

  bool enabled_ = false;
  bool byClock_ = false;
  bool open_ = false;
  PassKind openKind_ = PassKind::Shadow;
  double openedAt_ = 0;  // seconds, by the clock
  PassTimes clocked_;    // this frame's, by the clock
  std::size_t frame_ = 0;
  std::array<FrameSet, kSets> sets_;
  PassTimes times_;
};

}  // namespace eng::gl
