#pragma once
// Runs a step in a child process that cannot write what the test made read-only: as root, the
// child takes the "nobody" user first (root writes every file), otherwise it keeps the user.
// The step reports back through a line of text, since a child cannot fail the test itself.
// Only this thread lives on in the child: a step must not touch what other threads own (to run
// the game, exec it).

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace eng::test {

inline std::optional<std::string> runAsOtherUser(const std::function<std::string()>& step) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string report = step();
    const bool sent =
        write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    _exit(sent ? 0 : 4);
  }
  close(fds[1]);
  std::string report;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, got);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return report;
}

}  // namespace eng::test
