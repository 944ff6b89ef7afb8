#pragma once
// Engine log: info, warning and error lines stamped with the frame number, written to stderr and
// kept in a bounded ring that tests and the state dump read. Thread-safe, so worker threads
// (the ad service) may log too. Control bytes and bytes that are not UTF-8 are escaped and very
// long lines are cut (see printable.h), so every entry is one line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::uint64_t frame;
  std::string text;
};

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
void log(LogLevel level, std::string_view text);

// Oldest first; at most logRingCapacity() lines.
std::vector<LogLine> logLines();
bool logContains(std::string_view text);  // any line whose text contains `text`
void clearLog();
std::size_t logRingCapacity();

// The frame number stamped on new lines; the engine sets it each frame.
void setLogFrame(std::uint64_t frame);
// Lines still reach the ring when stderr echo is off (tests keep their output quiet).
void setLogEcho(bool echo);

std::string_view logLevelName(LogLevel level);

}  // namespace eng
