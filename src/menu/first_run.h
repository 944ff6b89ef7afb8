#pragma once
// The values a fresh install starts from, filled in by the menu controller. Each default is
// written only where its key is absent, so a returning player keeps everything; the wallet is
// reset only together with the missing first-run marker.

namespace eng {
class Prefs;
}

namespace menu {

// On the controller's creation: mission mode, the city theme, and on a fresh install the
// first-run marker with an empty wallet.
void storeCreationDefaults(eng::Prefs& store);

// On its first frame: dinosaurs 1 to 9 locked, city and forest level 1 open. "dino5" alone
// decides for "dino5" to "dino10", so a store that has it leaves the others as they are.
void storeFirstFrameDefaults(eng::Prefs& store);

}  // namespace menu
