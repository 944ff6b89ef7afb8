// A write that has returned is on disk even when the process dies the next instant.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/settings/prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

// Runs in the child: store, report through the pipe, then wait to be killed.
[[noreturn]] void writeAndWait(const std::filesystem::path& file, int reportFd) {
  std::unique_ptr<Prefs> store = Prefs::open(file);
  store->setInt("coins", 1500);
  store->setString("dino3", "true");
  const char done = store->persistent() ? 'y' : 'n';
  if (write(reportFd, &done, 1) != 1) _exit(1);
  for (;;) pause();
}

TEST(PrefsCrash, WriteSurvivesSigkillRightAfterItReturns) {
  setLogEcho(false);
  test::TempDir dir;
  const auto file = dir / "progress.db";
  {
    std::unique_ptr<Prefs> first = Prefs::open(file);
    first->setInt("coins", 10);  // the file exists and holds an older value
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    writeAndWait(file, fds[1]);
  }
  close(fds[1]);
  char done = 0;
  const ssize_t got = read(fds[0], &done, 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_EQ(got, 1);
  ASSERT_EQ(done, 'y');
  ASSERT_TRUE(WIFSIGNALED(status));

  std::unique_ptr<Prefs> reopened = Prefs::open(file);
  ASSERT_TRUE(reopened->persistent()) << reopened->problem();
  EXPECT_EQ(reopened->getInt("coins"), 1500);
  EXPECT_EQ(reopened->getString("dino3"), "true");
}

}  // namespace
}  // namespace eng
