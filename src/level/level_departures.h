#pragma once
// The ways out of a level, shared by the in-level screens and the result pages. Every return to
// the menu sets MenuScript's ComingForLevels (the menu then opens on its dinosaur page) and
// goes through the loading scene with "Menu" as the hand-off.

namespace level {

// ComingForLevels, hand-off "Menu", load "Loading".
void backToMenuThroughLoading();
// ComingForLevels, the button sound, hand-off "Menu", then this scene again by its build index,
// without the loading scene: the last level's "Nextlevel" replays it.
void replayThisScene();
// The in-level click of PlayArea's Sound_Button.
void playButtonSound();
// The interstitial placement; a level started without the ad controller has none to show.
void showInterstitial();

}  // namespace level
