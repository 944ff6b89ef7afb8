#include "engine/settings/prefs_writer.h"

#include "engine/core/printable.h"

namespace eng {
namespace {

// How long one attempt waits for another program's lock before the thread looks up again.
constexpr int kLockWaitMs = 100;
// After a failure that is not a lock (a full disk), the next attempt comes this much later.
constexpr auto kRetryAfterFailure = std::chrono::milliseconds(500);
// The WAL is checkpointed once it holds this many pages (SQLite's own default).
constexpr int kCheckpointPages = 1000;

int onWalCommit(void* writer, sqlite3*, const char*, int pages) {
  if (pages >= kCheckpointPages) static_cast<PrefsWriter*>(writer)->requestCheckpoint();
  return SQLITE_OK;
}

// A change that sets one key replaces a change just before it that set the same key alone:
// a long lock then costs one waiting change per key, not one per score update.
bool replacesLast(const std::deque<PrefsChange>& queue, const PrefsChange& change) {
  if (queue.empty() || change.writes().size() != 1) return false;
  const StoredWrite& write = change.writes().front();
  const std::vector<StoredWrite>& last = queue.back().writes();
  return write.op != StoredWrite::Op::AddInt && last.size() == 1 && last.front().key == write.key;
}

}  // namespace

std::unique_ptr<PrefsWriter> PrefsWriter::start(const std::filesystem::path& file,
                                                std::string& error) {
  sqlite::OpenResult opened = sqlite::openDb(file, SQLITE_OPEN_READWRITE);
  if (!opened.db) {
    error = opened.error;
    return nullptr;
  }
  sqlite3* db = opened.db.get();
  sqlite3_busy_timeout(db, kLockWaitMs);
  // Per connection: commits of this thread keep the same promise as those of the main thread.
  if (!sqlite::exec(db, "PRAGMA synchronous=NORMAL")) {
    error = sqlite::errorText(db);
    return nullptr;
  }
  std::optional<PrefsSql> sql = PrefsSql::prepare(db);
  if (!sql) {
    error = sqlite::errorText(db);
    return nullptr;
  }
  std::unique_ptr<PrefsWriter> writer(new PrefsWriter(std::move(opened.db), std::move(*sql)));
  watchWal(writer->db_.get(), *writer);
  return writer;
}

PrefsWriter::PrefsWriter(sqlite::Db db, PrefsSql sql)
    : db_(std::move(db)), sql_(std::move(sql)), thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PrefsWriter::watchWal(sqlite3* db, PrefsWriter& writer) {
  // Replaces SQLite's automatic checkpoint, which would sync the disk inside a commit.
  sqlite3_wal_hook(db, onWalCommit, &writer);
}

void PrefsWriter::enqueue(PrefsChange change) {
  {
    const std::lock_guard lock(mutex_);
    if (replacesLast(queue_, change)) {
      queue_.back() = std::move(change);
    } else {
      queue_.push_back(std::move(change));
      waiting_.store(queue_.size(), std::memory_order_release);
    }
  }
  wake_.notify_all();
}

void PrefsWriter::requestCheckpoint() {
  {
    const std::lock_guard lock(mutex_);
    checkpointWanted_ = true;
  }
  wake_.notify_all();
}

bool PrefsWriter::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return drained_.wait_for(lock, limit, [this] { return queue_.empty(); });
}

std::string PrefsWriter::failure() const {
  const std::lock_guard lock(mutex_);
  return failure_;
}

void PrefsWriter::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || checkpointWanted_; });
    if (stopping_) break;
    if (!queue_.empty()) {
      lock.unlock();
      const int rc = writeOldest();
      lock.lock();
      if (rc != SQLITE_OK && !sqlite::isLockError(rc)) {
        wake_.wait_for(lock, kRetryAfterFailure, [this] { return stopping_; });
      }
      continue;
    }
    checkpointWanted_ = false;
    lock.unlock();
    // Passive: copies what no reader needs, never waits for a lock, never blocks a writer.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

int PrefsWriter::writeOldest() {
  // The lock is taken before the queue is held, so a long wait for it never holds up a read.
  int rc = sql_.begin();
  const std::lock_guard lock(mutex_);
  if (rc == SQLITE_OK) rc = sql_.apply(queue_.front(), true);
  if (rc == SQLITE_OK) {
    queue_.pop_front();
    waiting_.store(queue_.size(), std::memory_order_release);
    failure_.clear();
    if (queue_.empty()) drained_.notify_all();
  } else if (!sqlite::isLockError(rc)) {
    failure_ = printable(sqlite::errorText(db_.get()));
  }
  return rc;
}

}  // namespace eng
