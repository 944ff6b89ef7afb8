/*
 * Checks a link and then hands it to the desktop's opener as a child process. openExternalLink()
 * runs linkProblem() first, then either logs the link in headless mode or calls spawnOpener(),
 * which leaves the child to a detached waiting thread.
 */
#include "engine/ads/store_link.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace eng::ads {
namespace {

constexpr std::string_view kScheme = "https://";

std::atomic<bool> headless{false};

bool isSpaceOrControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
  // character without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// Refused links come from settings, but the log line should still be one clean line.
std::string printable(std::string_view url) {
  std::string shown;
  for (const char c : url) shown += isSpaceOrControl(c) && c != ' ' ? '?' : c;
  return shown;
}

// The opener may stay around as long as the browser does; a waiting thread reaps it so it
// never lingers as a zombie.
void reapLater(pid_t child) {
  std::thread([child] {
    int status = 0;
    // A signal can interrupt the wait, so EINTR retries; any other failure ends the thread.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool spawnOpener(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Keeps the opener from reading the game's own standard input.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  std::string argument = url;
  // argv needs writable, null-terminated strings, hence the local copies.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Returns the error number instead of setting errno. Success means only that the opener started,
  // not that a page appeared.
  const int rc = posix_spawnp(&child, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    logError("link: cannot start xdg-open (" + std::string(std::strerror(rc)) + ")");
    return false;
  }
  reapLater(child);
  return true;
}

}  // namespace

std::optional<std::string> linkProblem(std::string_view url) {
  if (!url.starts_with(kScheme)) return "only https links are opened";
  for (const char c : url) {
    if (isSpaceOrControl(c)) return "the link holds whitespace or control characters";
  }
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/') return "the link has no host";
  return std::nullopt;
}

bool openExternalLink(std::string_view url) {
  if (const std::optional<std::string> problem = linkProblem(url)) {
    logError("link: refusing to open '" + printable(url) + "' (" + *problem + ")");
    return false;
  }
  const std::string link(url);
  // Tested after the link check, so headless runs refuse the same links as real ones.
  if (headless.load()) {
    logInfo("link: would open " + link);
    return true;
  }
  logInfo("link: opening " + link);
  return spawnOpener(link);
}

void setHeadlessLinks(bool on) {
  headless.store(on);
}
bool headlessLinks() {
  return headless.load();
}

}  // namespace eng::ads
