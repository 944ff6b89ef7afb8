#pragma once
// Fits the minimap cameras to the map frame on screen: the legend map's area while that page is
// up, else the small corner frame. The map is drawn by the cameras straight into that part of
// the window, so the UI frame around it only has to stay clear; the HUD that would lie over the
// legend map fades out while it is up.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng::ui {
class CanvasGroup;
}

class MinimapViewport : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> SmallFrame;
  eng::Ref<eng::GameObject> FullFrame;
  std::vector<eng::Ref<eng::ui::CanvasGroup>> CoveredByFullMap;

  static void describe(eng::ClassInfo<MinimapViewport>& c);

  void onLateFrame() override;
};
