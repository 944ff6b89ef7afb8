/*
 * Holds the process's one settings store, made in memory on first use and replaced whole by
 * setPrefs.
 */
#include "engine/settings/current_prefs.h"

namespace eng {
namespace {

std::unique_ptr<Prefs>& current() {
  static std::unique_ptr<Prefs> store;
  return store;
}

}  // namespace

Prefs& prefs() {
  std::unique_ptr<Prefs>& store = current();
  if (!store) store = Prefs::inMemory();
  return *store;
}

void setPrefs(std::unique_ptr<Prefs> store) {
  current() = std::move(store);
}

}  // namespace eng
