/*
 * Sets up a SwipeHandler on the legend map page: it receives both map cameras, pan limits
 * enclosing the districts, and two zoom buttons whose clicks come back to it. Both cameras must
 * exist before the call, since their pointers are dereferenced at once.
 */
#include "content/camera/legend_map_gestures.h"

#include "camera/myref_maps.h"
#include "camera/swipe_handler.h"
#include "content/city/district.h"
#include "content/level_ui/page_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"

namespace content {

void addLegendMapGestures(eng::World& world, eng::GameObject& legendMap,
                          eng::GameObject& mapCamera) {
  legendMap.addComponent<myrefMaps>().RefMap = mapCamera;
  auto& swipe = legendMap.addComponent<SwipeHandler>();
  swipe.bigMapView = *mapCamera.getComponent<eng::Camera>();
  swipe.bigMap2View = *mapCamera.transform().child(0).gameObject().getComponent<eng::Camera>();
  // Starts inside out so that the first district replaces both limits: one centred on 0 with size
  // 100 gives -50 to 50 on each axis.
  swipe.PanMin = eng::vec2(1e9f);
  swipe.PanMax = eng::vec2(-1e9f);
  for (const DistrictPlan& district : districtPlans()) {
    swipe.PanMin = glm::min(swipe.PanMin, district.centre - eng::vec2(district.size * 0.5f));
    swipe.PanMax = glm::max(swipe.PanMax, district.centre + eng::vec2(district.size * 0.5f));
  }

  const auto zoomButton = [&](const char* name, const char* label, float bottom) {
    // At 0.075 high, buttons starting at 0.42 and 0.52 keep a gap of 0.025.
    eng::GameObject& button =
        pages::pillButton(world, legendMap, name, label,
                          {{0.947f, bottom}, {0.993f, bottom + 0.075f}}, pages::colours::kBlue, 40);
    button.getComponent<eng::ui::Button>()->bindClick(swipe, &SwipeHandler::ButtonClick);
    return &button;
  };
  swipe.ZoomInBtn = *zoomButton("ZoomIn", "+", 0.52f);
  swipe.ZoomOutBtn = *zoomButton("ZoomOut", "-", 0.42f);
}

}  // namespace content
