// Stored progress from the frame's point of view: what one scored hit's write costs the main
// thread when the file is free, and when another program holds its write lock (the change then
// waits on the writer thread instead of the frame waiting for the lock).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/settings/prefs.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "stomp-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

void WriteAScoreWhileTheFileIsFree(benchmark::State& state) {
  eng::setLogEcho(false);
  Folder folder;
  std::unique_ptr<eng::Prefs> store = eng::Prefs::open(folder.path / "progress.db");
  int score = 0;
  for (auto _ : state) store->setInt("LevelScoreF", ++score);
}
BENCHMARK(WriteAScoreWhileTheFileIsFree)->Unit(benchmark::kMicrosecond);

void WriteAScoreWhileAnotherProgramHoldsTheLock(benchmark::State& state) {
  eng::setLogEcho(false);
  Folder folder;
  const fs::path file = folder.path / "progress.db";
  std::unique_ptr<eng::Prefs> store = eng::Prefs::open(file);
  store->setInt("LevelScoreF", 0);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int score = 0;
  for (auto _ : state) store->setInt("LevelScoreF", ++score);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->flush(std::chrono::seconds(10));
}
BENCHMARK(WriteAScoreWhileAnotherProgramHoldsTheLock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
