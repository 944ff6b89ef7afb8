/*
 * Each frame collects the rows that still exist, lays the panel out again if their number changed,
 * and sets the opacity from the panel's current height. Layout is done rarely and fading
 * constantly, because rows change seldom while the slide moves the panel at any time.
 */
#include "level/mission_panel_fit.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

void MissionPanelFit::describe(eng::ClassInfo<MissionPanelFit>& c) {
  c.name("MissionPanelFit")
      .field("RowPitch", &MissionPanelFit::RowPitch)
      .field("Padding", &MissionPanelFit::Padding)
      .field("FoldedY", &MissionPanelFit::FoldedY)
      .field("OpenY", &MissionPanelFit::OpenY)
      .field("rowsInUse", &MissionPanelFit::rows_);
}

void MissionPanelFit::onFrame() {
  std::vector<eng::GameObject*> rows;
  for (const eng::Ref<eng::GameObject>& row : Rows) {
    eng::GameObject* object = row.get();
    // A row already marked for destruction is left out at once, so the panel does not keep a gap
    // for it.
    if (object && !object->isDestroying()) rows.push_back(object);
  }
  // rows_ starts at -1, so the first frame lays out even with no rows. Only the count is compared.
  if (static_cast<int>(rows.size()) != rows_) fit(rows);
  fade(rows);
}

void MissionPanelFit::fit(const std::vector<eng::GameObject*>& rows) {
  rows_ = static_cast<int>(rows.size());
  eng::ui::Element& panel = eng::ui::element(gameObject());
  // Three rows give 10 * 2 + 30 * 3 = 110; with none the panel collapses to 0, padding included.
  const float height = rows.empty() ? 0 : Padding * 2 + RowPitch * static_cast<float>(rows_);
  panel.setSize({panel.size().x, height});
  // Offsets run downward as negative y: -10, -40, -70 with the default values.
  float y = -Padding;
  for (eng::GameObject* row : rows) {
    eng::ui::Element& place = eng::ui::element(*row);
    place.setAnchoredPosition({place.anchoredPosition().x, y});
    y -= RowPitch;
  }
}

void MissionPanelFit::fade(const std::vector<eng::GameObject*>& rows) const {
  // The floor of 1 prevents division by zero when both heights are set equal.
  const float span = std::max(OpenY - FoldedY, 1.0f);
  // At height 84 this is (84 - 18) / 132 = 0.5; heights beyond either end are clamped.
  const float open = std::clamp((transform().localPosition().y - FoldedY) / span, 0.0f, 1.0f);
  // The background peaks at 0.8, so it stays slightly see-through when open.
  if (auto* back = gameObject().getComponent<eng::ui::Image>()) back->setAlpha(open * 0.8f);
  for (eng::GameObject* row : rows) {
    auto* group = row->getComponent<eng::ui::CanvasGroup>();
    // Created on the first fade and found again later; a group's alpha covers the row together
    // with its children.
    if (!group) group = &row->addComponent<eng::ui::CanvasGroup>();
    group->setAlpha(open);
  }
}
