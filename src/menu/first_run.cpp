#include "menu/first_run.h"

#include <vector>

#include "engine/settings/prefs.h"
#include "state/my_gameprefs.h"

namespace menu {
namespace {

constexpr int kLastIndividuallyCheckedDino = 4;
constexpr int kLastDinoKey = 10;  // one past the list; written with the others, read by nobody

void whenAbsent(eng::Prefs& store, std::vector<eng::PrefsWrite>& writes, const std::string& key,
                eng::PrefsWrite::Value value) {
  if (!store.hasKey(key)) writes.push_back({key, std::move(value)});
}

// One transaction, so a crash in the middle cannot leave "dino5" written and "dino6" to
// "dino10" missing, which would give those dinosaurs away for good.
void storeTogether(eng::Prefs& store, const std::vector<eng::PrefsWrite>& writes) {
  if (!writes.empty()) (void)store.setAll(writes);  // a failure is logged by the store
}

}  // namespace

void storeCreationDefaults(eng::Prefs& store) {
  std::vector<eng::PrefsWrite> writes;
  whenAbsent(store, writes, MyGameprefs::GameMode, 0);
  whenAbsent(store, writes, MyGameprefs::GameTheme, 1);
  if (!store.hasKey(MyGameprefs::UnLckdLevels)) {
    writes.push_back({MyGameprefs::UnLckdLevels, 1});
    writes.push_back({MyGameprefs::Coinns, 0});
  }
  storeTogether(store, writes);
}

void storeFirstFrameDefaults(eng::Prefs& store) {
  std::vector<eng::PrefsWrite> writes;
  for (int position = 1; position <= kLastIndividuallyCheckedDino; ++position) {
    whenAbsent(store, writes, MyGameprefs::DinoKey(position), std::string("false"));
  }
  if (!store.hasKey(MyGameprefs::UnLckDino5)) {
    for (int position = kLastIndividuallyCheckedDino + 1; position <= kLastDinoKey; ++position) {
      writes.push_back({MyGameprefs::DinoKey(position), std::string("false")});
    }
  }
  whenAbsent(store, writes, MyGameprefs::UnLckLevels1, 1);
  whenAbsent(store, writes, MyGameprefs::UnLckLevels2, 1);
  storeTogether(store, writes);
}

}  // namespace menu
