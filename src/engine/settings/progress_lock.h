#pragma once
// One progress file, one running game: an exclusive lock on the file itself, held for as long
// as the store uses it. A second game on the same file is told so instead of racing the first.
// The kernel drops the lock when the process ends, however it ends.

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct ProgressLockResult;

class ProgressLock {
 public:
  using Result = ProgressLockResult;

  // Creates `file` (empty) when it does not exist. Never opens a pipe or device for long, and
  // never writes to an existing file.
  static Result acquire(const std::filesystem::path& file);

  ProgressLock(ProgressLock&& other) noexcept;
  ProgressLock& operator=(ProgressLock&&) = delete;
  ProgressLock(const ProgressLock&) = delete;
  // Close it only after every SQLite connection to the file: closing any descriptor of a file
  // drops the process's POSIX locks on it, SQLite's included.
  ~ProgressLock();

 private:
  explicit ProgressLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct ProgressLockResult {
  std::optional<ProgressLock> lock;
  bool inUse = false;   // another process holds the file
  std::string problem;  // one line, when there is no lock
};

}  // namespace eng
