/*
 * Picks the default file for stored progress from the environment, falling back to the user
 * database when HOME gives no absolute folder. Opening the default works out the path, makes its
 * folder and passes the path on, even when it is empty. The check of an explicit path only looks
 * at the file system and creates nothing.
 */
#include "engine/settings/prefs_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// The XDG rules ignore relative values.
std::optional<fs::path> absoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> homeDirectory() {
  if (std::optional<fs::path> home = absoluteFromEnv("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a return of 0 with `found` null, so both are tested. The entry's
  // strings lie in `buffer`, so the folder must be copied into a path before this function
  // returns.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  if (!found->pw_dir || found->pw_dir[0] != '/') return std::nullopt;
  return fs::path(found->pw_dir);
}

}  // namespace

fs::path defaultPrefsPath() {
  if (std::optional<fs::path> data = absoluteFromEnv("XDG_DATA_HOME")) {
    return *data / "stomp" / "progress.db";
  }
  if (std::optional<fs::path> home = homeDirectory()) {
    return *home / ".local" / "share" / "stomp" / "progress.db";
  }
  return {};
}

std::unique_ptr<Prefs> openDefaultPrefs() {
  const fs::path file = defaultPrefsPath();
  if (!file.empty()) {
    std::error_code ignored;  // a folder that cannot be made shows up as the store's problem
    fs::create_directories(file.parent_path(), ignored);
  }
  return Prefs::open(file);
}

std::optional<std::string> prefsPathProblem(const fs::path& file) {
  if (file == ":memory:") return std::nullopt;
  if (file.empty()) return "the progress path is empty";
  std::error_code error;
  if (fs::is_directory(file, error)) return "progress path '" + file.string() + "' is a directory";
  // Made absolute first: a bare name such as "save.db" has an empty parent, which would be
  // reported as a missing folder.
  const fs::path parent = fs::absolute(file, error).parent_path();
  if (!fs::exists(parent, error)) {
    return "folder '" + parent.string() + "' of progress path '" + file.string() +
           "' does not exist";
  }
  if (!fs::is_directory(parent, error)) {
    return "'" + parent.string() + "' in progress path '" + file.string() + "' is not a folder";
  }
  return std::nullopt;
}

}  // namespace eng
