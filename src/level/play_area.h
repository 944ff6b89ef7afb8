#pragma once
// The in-level screen controller of a game scene. Here so far: the shared cues that hits play,
// the HUD target line, the mission-page flag the opponents read, and the published instance;
// the pages, pause, outcomes and the unlock step are added with the level flow.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
namespace ui {
class Text;
}  // namespace ui
}  // namespace eng

class PlayArea : public eng::Behaviour {
 public:
  // HUD target line: "Target   ", a line break, done " / " total.
  eng::Ref<eng::ui::Text> Text_TargetCount;
  eng::Ref<eng::AudioSource> Sound_Blast1;
  eng::Ref<eng::AudioSource> Sound_Blast2;
  eng::Ref<eng::AudioSource> Sound_Human;

  static inline eng::Ref<PlayArea> mYScript;
  // The mid-level mission-complete page is up: opponents hold their fire.
  static inline bool IsIn_missionComplete = false;

  static void describe(eng::ClassInfo<PlayArea>& c);

  void onCreate();
};
