/*
 * Measures passes either with GL timer queries or by the clock. The query path rotates through
 * three sets of queries, so a frame can record while earlier ones await their results;
 * beginFrame() polls them and takeIn() publishes a finished set as the current times. The clock
 * path publishes running figures after each pass.
 */
#include "engine/render/gl/pass_timer.h"

#include <chrono>

namespace eng::gl {
namespace {

double clockSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PassTimer::~PassTimer() {
  for (FrameSet& set : sets_) {
    for (Query& q : set.queries) glDeleteQueries(1, &q.id);
  }
}

void PassTimer::beginFrame() {
  if (!enabled_) return;
  if (byClock_) {
    clocked_ = {};
    return;
  }
  ++frame_;
  // The oldest set is reused now: take it in if it is done, else drop it (a stalled GPU
  // should not stall the frame too).
  for (FrameSet& set : sets_) {
    // Queries finish in the order they were issued, so the last one being available means the
    // whole set can be read without waiting.
    if (!set.pending || set.used == 0) continue;
    GLint available = 0;
    glGetQueryObjectiv(set.queries[set.used - 1].id, GL_QUERY_RESULT_AVAILABLE, &available);
    if (available) takeIn(set);
  }
  FrameSet& set = current();
  set.used = 0;
  set.pending = false;
}

void PassTimer::begin(PassKind kind) {
  // A begin() inside an open pass is ignored, and the first end() closes the outer pass.
  if (!enabled_ || open_) return;
  open_ = true;
  openKind_ = kind;
  if (byClock_) {
    glFinish();  // what came before is not this pass's
    openedAt_ = clockSeconds();
    return;
  }
  FrameSet& set = current();
  // Query objects are kept and reused; a set grows only when a frame has more passes than before.
  if (set.used == set.queries.size()) {
    Query q;
    glGenQueries(1, &q.id);
    set.queries.push_back(q);
  }
  Query& q = set.queries[set.used++];
  q.kind = kind;
  glBeginQuery(GL_TIME_ELAPSED, q.id);
  set.pending = true;
}

void PassTimer::end() {
  if (!open_) return;
  open_ = false;
  if (byClock_) {
    glFinish();
    clocked_.add(openKind_, (clockSeconds() - openedAt_) * 1e3);
    times_ = clocked_;
    return;
  }
  glEndQuery(GL_TIME_ELAPSED);
}

void PassTimer::collectNow() {
  if (!enabled_ || byClock_) return;
  FrameSet& set = current();
  if (set.pending) takeIn(set);
}

void PassTimer::takeIn(FrameSet& set) {
  PassTimes times;
  for (std::size_t i = 0; i < set.used; ++i) {
    GLuint64 nanoseconds = 0;
    // Blocks until the result is there. Nanoseconds become milliseconds: 2,500,000 gives 2.5.
    glGetQueryObjectui64v(set.queries[i].id, GL_QUERY_RESULT, &nanoseconds);
    times.add(set.queries[i].kind, static_cast<double>(nanoseconds) * 1e-6);
  }
  set.pending = false;
  times_ = times;
}

}  // namespace eng::gl
