#pragma once
// Changes to stored progress that could not be written at once (another program holds the
// file's write lock, the disk is full) wait here in order, and a thread of their own writes them
// as soon as the file takes them; the frame never waits. The same thread runs the WAL
// checkpoints, the only step of a write that syncs the disk.

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/settings/prefs_change.h"
#include "engine/settings/prefs_sql.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

class PrefsWriter {
 public:
  // Opens a connection of its own to `file`, which the store has already prepared; null with
  // `error` set when it cannot.
  static std::unique_ptr<PrefsWriter> start(const std::filesystem::path& file, std::string& error);
  // Changes still waiting are dropped: flush() first.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  void enqueue(PrefsChange change);
  bool pending() const { return waiting_.load(std::memory_order_acquire) > 0; }
  std::size_t waitingCount() const { return waiting_.load(std::memory_order_acquire); }
  // Runs `look(queue)` while no waiting change can be written, so a read that adds the waiting
  // changes to what the file holds sees each change exactly once.
  template <class Look>
  auto withWaiting(Look&& look) const {
    const std::lock_guard lock(mutex_);
    return look(queue_);
  }
  // Asks for a checkpoint soon; cheap, called from a WAL hook after commits.
  void requestCheckpoint();
  // Waits up to `limit` for every waiting change to be written; false when some still wait.
  bool flush(std::chrono::milliseconds limit);
  // Why the oldest waiting change could not be written (one line), or "" when nothing failed
  // but the lock of another program.
  std::string failure() const;

  // Installs the hook that asks `writer` for a checkpoint once the WAL has grown.
  static void watchWal(sqlite3* db, PrefsWriter& writer);

 private:
  PrefsWriter(sqlite::Db db, PrefsSql sql);
  void run();
  // SQLITE_OK once the oldest change is in the file.
  int writeOldest();

  sqlite::Db db_;
  PrefsSql sql_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<PrefsChange> queue_;
  std::atomic<std::size_t> waiting_{0};
  bool checkpointWanted_ = false;
  bool stopping_ = false;
  std::string failure_;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace eng
