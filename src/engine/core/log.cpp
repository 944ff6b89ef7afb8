/*
 * Turns each message into a printable line, echoes it to stderr if wanted and stores it in a ring
 * shared by all threads. One mutex guards the stored lines; the frame number and the echo switch
 * are atomics, read without it. Readers get copies or a yes/no answer, so no reference into the
 * ring leaves the lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/core/printable.h"

namespace eng {
namespace {

constexpr std::size_t kCapacity = 4096;

struct Ring {
  std::mutex mutex;
  std::deque<LogLine> lines;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Ring& ring() {
  static Ring instance;
  return instance;
}

std::atomic<std::uint64_t> currentFrame{0};
std::atomic<bool> echo{true};

}  // namespace

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

// Every line is one line of valid UTF-8 and of bounded length, whatever outside text it quotes.
void log(LogLevel level, std::string_view text) {
  // Read once, so the echoed line and the stored one carry the same frame.
  const std::uint64_t frame = currentFrame.load(std::memory_order_relaxed);
  std::string line = printable(text);
  if (echo.load(std::memory_order_relaxed)) {
    // Written before the lock is taken, so a slow stderr does not hold up other threads; lines
    // from two threads may therefore be stored in another order than they were echoed. data()
    // suits %s because the names are literals ending in a zero byte.
    std::fprintf(stderr, "[%llu] %s: %s\n", static_cast<unsigned long long>(frame),
                 logLevelName(level).data(), line.c_str());
  }
  Ring& r = ring();
  const std::lock_guard lock(r.mutex);
  if (r.lines.size() == kCapacity) r.lines.pop_front();
  r.lines.push_back(LogLine{level, frame, std::move(line)});
}

void logInfo(std::string_view text) {
  log(LogLevel::Info, text);
}
void logWarning(std::string_view text) {
  log(LogLevel::Warning, text);
}
void logError(std::string_view text) {
  log(LogLevel::Error, text);
}

std::vector<LogLine> logLines() {
  Ring& r = ring();
  const std::lock_guard lock(r.mutex);
  return {r.lines.begin(), r.lines.end()};
}

// Searches the text as stored, after printable has run. An empty `text` matches whenever the ring
// holds a line.
bool logContains(std::string_view text) {
  Ring& r = ring();
  const std::lock_guard lock(r.mutex);
  for (const LogLine& line : r.lines) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void clearLog() {
  Ring& r = ring();
  const std::lock_guard lock(r.mutex);
  r.lines.clear();
}

std::size_t logRingCapacity() {
  return kCapacity;
}
void setLogFrame(std::uint64_t frame) {
  currentFrame.store(frame, std::memory_order_relaxed);
}
void setLogEcho(bool on) {
  echo.store(on, std::memory_order_relaxed);
}

}  // namespace eng
