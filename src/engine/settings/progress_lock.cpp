#include "engine/settings/progress_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string openProblem(const fs::path& file, int error) {
  if (error == ENOENT) {
    std::error_code ignored;
    return "folder '" + fs::absolute(file, ignored).parent_path().string() + "' does not exist";
  }
  if (error == EISDIR) return "it is a directory";
  return std::string("cannot open it: ") + std::strerror(error);
}

}  // namespace

ProgressLock::Result ProgressLock::acquire(const fs::path& file) {
  // Read-only is enough for the lock; non-blocking so a pipe cannot hold the start-up; no
  // inheritance, so a browser opened for a store link does not keep the lock after we exit.
  const int fd = open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return {std::nullopt, false, openProblem(file, errno)};
  ProgressLock lock(fd);
  struct stat info {};
  if (fstat(fd, &info) != 0) return {std::nullopt, false, std::strerror(errno)};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, false, "it is a directory"};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, false, "it is not a regular file"};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return {std::nullopt, true, "it is in use by another running Stomp City"};
    }
    // A file system without locks (some network shares): go on, unguarded.
  }
  return {std::move(lock), false, {}};
}

ProgressLock::ProgressLock(ProgressLock&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

ProgressLock::~ProgressLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace eng
