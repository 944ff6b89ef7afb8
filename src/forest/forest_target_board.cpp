/*
 * Pulls the totals and kill counts afresh every frame, so neither the tracker nor the contact
 * handler has to notify the board of a change. Rows are filled from the top in kind order and the
 * rest hidden, which lets the same rows serve any level.
 */
#include "forest/forest_target_board.h"

#include <algorithm>
#include <string>

#include "engine/core/current_world.h"
#include "engine/ui/text.h"
#include "forest/dino_collider_f.h"
#include "forest/forest_task_script.h"
#include "level/play_area.h"
#include "state/my_gameprefs.h"

namespace {

const eng::vec4 kDone{0.35f, 0.95f, 0.40f, 1};
const eng::vec4 kOpen{1, 1, 1, 1};

// Runs every frame, so the text is set only when it differs.
void setText(eng::ui::Text& text, const std::string& value) {
  if (text.text() != value) text.setText(value);
}

}  // namespace

void ForestTargetBoard::describe(eng::ClassInfo<ForestTargetBoard>& c) {
  c.name("ForestTargetBoard")
      .field("Tasks", &ForestTargetBoard::Tasks)
      .field("Kills", &ForestTargetBoard::Kills)
      .field("TargetLine", &ForestTargetBoard::TargetLine)
      .field("Rows", &ForestTargetBoard::Rows);
}

void ForestTargetBoard::onFrame() {
  // Leaves before anything is touched: in arcade mode the line and rows stay as the scene has
  // them.
  if (PlayArea::mYScript->gameMode == MyGameprefs::ArcadeMode) return;
  setText(*TargetLine, "Target   \n" + std::to_string(Tasks->TargetCountDone) + " / " +
                           std::to_string(Tasks->TargetCount));
  showRows();
}

void ForestTargetBoard::showRows() {
  std::size_t row = 0;
  for (const forest::Kind kind : forest::kKinds) {
    const int needed = Tasks->required(kind);
    if (needed <= 0 || row >= Rows.size()) continue;
    eng::ui::Text& text = *Rows[row++];
    // Kills past the requirement are capped for display: 6 of a needed 5 reads "5 / 5".
    const int kills = std::min(Kills->killCount(kind), needed);
    setText(text, std::string(forest::kindName(kind)) + "  " + std::to_string(kills) + " / " +
                      std::to_string(needed));
    text.setColor(kills >= needed ? kDone : kOpen);
    text.gameObject().setActive(true);
  }
  for (; row < Rows.size(); ++row) Rows[row]->gameObject().setActive(false);
}
