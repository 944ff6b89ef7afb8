#include "app/progress_notice.h"

#include "content/ui_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/printable.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/image.h"

namespace app {
namespace {

// Long reasons (a damaged file's check verdict) are cut to what the strip can hold.
constexpr std::size_t kLongestReason = 90;

void drop(eng::World& world, eng::Ref<eng::GameObject>& strip) {
  if (eng::GameObject* object = strip.get()) eng::destroy(world, *object);
  strip.reset();
}

}  // namespace

std::string ProgressNotice::text(const std::string& why) {
  return "Progress will not be saved: " + eng::printable(why, kLongestReason);
}

void ProgressNotice::show(eng::World& world) {
  eng::GameObject& strip =
      content::addPanel(world, nullptr, "ProgressNotice", {{0.05f, 0.90f}, {0.95f, 0.98f}},
                        {0.55f, 0.08f, 0.08f, 0.92f}, 10);
  eng::keepAcrossLoads(world, strip);
  strip.getComponent<eng::ui::Image>()->setRaycastTarget(false);  // presses reach the game
  content::addText(world, &strip, "ProgressNoticeText", text(shown_), {}, {.size = 24});
  strip_ = strip;
}

void ProgressNotice::afterRoutines(eng::World& world) {
  const double now = eng::timeOf(world).unscaledTime();
  const std::string why = eng::prefs().savingProblem();
  if (!why.empty() && why != shown_) {
    drop(world, strip_);
    shown_ = why;
    until_ = now + kShownSeconds;
    show(world);
  }
  if (strip_ && now >= until_) drop(world, strip_);
}

void ProgressNotice::sceneLoaded(eng::World& world) {
  // Made before the scene's own UI it would be drawn under it: make it again on top.
  if (!strip_) return;
  drop(world, strip_);
  show(world);
}

}  // namespace app
