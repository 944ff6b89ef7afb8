/*
 * Books a kill through the shared `myScript` instances of the dinosaur's contact handler, the
 * mission script and the pop-up, each of which must exist before its function here is called.
 * Score and mission progress are separate steps, so a caller can make one without the other.
 */
#include "opponents/target_kills.h"

#include "dino/dino_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/core/required.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "menu/text_up.h"
#include "state/my_gameprefs.h"

namespace opponents {

// The HUD and the stored level score show the new score at once, not only at the dinosaur's
// next knock.
void addLevelScore(int points) {
  DinoCollider& handler = *DinoCollider::myScript;
  handler.ScoreInGame += points;
  // With no score text the points still count in `ScoreInGame`, but nothing is shown or stored.
  if (!handler.Text_ScoreInGame) return;
  handler.showScore();
  eng::prefs().setInt(MyGameprefs::LevelScore, handler.ScoreInGame);
}

void popUpScore(int points, eng::vec3 position) {
  Text_Up::myScript->TextUpClone2(points, position);
}

void countTowardTarget(int kills, const MissionKind& kind, const std::string& data,
                       eng::AudioSource* cue) {
  CityTaskScript& task = *CityTaskScript::myScript;
  const int required = task.*kind.required;
  // With 3 required, kills 1 to 3 pass and a fourth leaves the total alone.
  if (required <= 0 || kills > required) return;
  if (cue) cue->play();
  task.TargetCountDone += 1;
  const eng::Ref<eng::GameObject>& row = task.*kind.row;
  eng::Ref<eng::ui::Text> text;
  if (row) text = &eng::requireComponent<eng::ui::Text>(eng::requireChild(*row, 1));
  DinoCollider::myScript->CheckDataObj(row, text, kills, required, data);
}

}  // namespace opponents
