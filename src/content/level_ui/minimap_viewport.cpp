/*
 * Every late frame this picks the legend map's frame if it is active in the hierarchy, else the
 * small one, and gives its area to all cameras below this object.
 */
#include "content/level_ui/minimap_viewport.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"

void MinimapViewport::describe(eng::ClassInfo<MinimapViewport>& c) {
  c.name("MinimapViewport")
      .needs("SmallFrame", &MinimapViewport::SmallFrame)
      .needs("FullFrame", &MinimapViewport::FullFrame);
}

void MinimapViewport::onLateFrame() {
  const eng::ui::UiSystem* ui = eng::systemOf<eng::ui::UiSystem>(world());
  if (!ui) return;
  const eng::GameObject* full = FullFrame.get();
  const bool fullMap = full && full->activeInHierarchy();
  for (const eng::Ref<eng::ui::CanvasGroup>& covered : CoveredByFullMap) {
    if (eng::ui::CanvasGroup* group = covered.get()) {
      // Alpha is rewritten to 0 or 1 each frame, so a fade set elsewhere on these groups does not
      // last.
      group->setAlpha(fullMap ? 0 : 1);
      group->setBlocksRaycasts(!fullMap);
    }
  }
  const eng::GameObject* frame = fullMap ? full : SmallFrame.get();
  // Without a usable frame the cameras keep their previous rectangle.
  if (!frame) return;
  const eng::ui::Element* element = frame->getComponent<eng::ui::Element>();
  if (!element) return;
  const eng::vec2 canvas = ui->canvas().size;
  const eng::UiRect& r = element->rect();
  // Canvas units become window fractions: x 480 on a canvas 1920 wide gives 0.25.
  const eng::ViewportRect viewport{r.x / canvas.x, r.y / canvas.y, r.width / canvas.x,
                                   r.height / canvas.y};
  for (eng::Camera* camera : gameObject().getComponentsInChildren<eng::Camera>(true)) {
    camera->setRect(viewport);
  }
}
