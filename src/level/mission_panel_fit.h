#pragma once
// On the HUD mission panel: keeps it the size of the rows still in use (the level's unused
// rows are removed when its mission lines are written), stacks those rows from the top, and
// fades the panel's body with its slide, so that folded away only its tab shows. The tab is
// left alone: it is how the panel comes back.
//
// The panel slides between the heights GamePlayScript gives it (18 folded, 150 open); the
// fade follows whatever height it is at.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class MissionPanelFit : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> Rows;  // top to bottom
  float RowPitch = 30;
  float Padding = 10;  // above the first row and below the last
  float FoldedY = 18;
  float OpenY = 150;

  static void describe(eng::ClassInfo<MissionPanelFit>& c);

  void onFrame() override;

  int rowsInUse() const { return rows_; }

 private:
  void fit(const std::vector<eng::GameObject*>& rows);
  void fade(const std::vector<eng::GameObject*>& rows) const;

  int rows_ = -1;
};
