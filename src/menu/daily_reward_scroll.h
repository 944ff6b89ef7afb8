#pragma once
// The rewards page's row of reward cards, along x, with a scroll bar thumb.

#include "engine/core/static_field.h"
#include "menu/drag_strip.h"

class DailyReward_Scroll : public DragStrip {
 public:
  bool Is_DailRewardPage = false;

  static inline eng::Static<eng::Ref<DailyReward_Scroll>> myScript;

  static void describe(eng::ClassInfo<DailyReward_Scroll>& c);

  void onFirstFrame() override { myScript = *this; }

 protected:
  Rules rules() const override;
  bool stripActive() const override { return Is_DailRewardPage; }
};
