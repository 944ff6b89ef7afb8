#pragma once
// The process-wide store that behaviours read and write: eng::prefs().getInt("coins").
// Until the application installs one it is a memory store, so tests and tools need no file.

#include <memory>

#include "engine/settings/prefs.h"

namespace eng {

Prefs& prefs();
// Replaces the current store; null puts a fresh memory store in its place.
void setPrefs(std::unique_ptr<Prefs> store);

}  // namespace eng
