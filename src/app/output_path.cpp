/*
 * Tests whether a path could be written without opening or creating anything. An existing target
 * is judged by its own type and permissions, a missing one by its folder.
 */
#include "app/output_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> folderProblem(const std::string& path) {
  std::error_code error;
  // Made absolute first, since a bare name like out.json has an empty parent path, which stat
  // would reject.
  fs::path folder = fs::absolute(path, error).parent_path();
  if (error) return error.message();
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) return "its folder does not exist";
  if (!S_ISDIR(info.st_mode)) return "its folder is not a folder";
  // Creating a file in a folder takes both write and search permission on it.
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    return std::string("its folder cannot be written: ") + std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> outputPathProblem(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return std::strerror(errno);
    return folderProblem(path);
  }
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return "it is a pipe or socket";
  if (access(path.c_str(), W_OK) != 0) {
    return std::string("it cannot be written: ") + std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace app
