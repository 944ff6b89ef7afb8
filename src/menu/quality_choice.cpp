/*
 * Turns one stored number into the render system's quality level and its automatic switch.
 * BtnClick stores the next mode, puts it into effect through applyQualityChoice and only then
 * rewrites the label, so the label names the level already in force.
 */
#include "menu/quality_choice.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"

QualityMode storedQualityMode(eng::Prefs& store) {
  if (!store.hasKey(QualityChoice::Key)) return QualityMode::Automatic;
  switch (store.getInt(QualityChoice::Key)) {
    case 0:
      return QualityMode::Low;
    case 1:
      return QualityMode::High;
    default:
      return QualityMode::Automatic;
  }
}

void applyQualityChoice(eng::World& world) {
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world);
  const QualityMode mode = storedQualityMode(eng::prefs());
  render.setAutoQuality(mode == QualityMode::Automatic);
  if (mode == QualityMode::Automatic) {
    // Automatic can only lower the level here: 1 under a cap of 0 becomes 0, but 0 under a cap of
    // 1 stays 0. Raising it is up to BtnClick.
    if (render.quality() > render.autoQualityCap()) render.setQuality(render.autoQualityCap());
  } else if (render.quality() != static_cast<int>(mode)) {
    render.setQuality(static_cast<int>(mode));
  }
}

void QualityChoice::describe(eng::ClassInfo<QualityChoice>& c) {
  c.name("QualityChoice")
      .call("BtnClick", &QualityChoice::BtnClick)
      .field("Label", &QualityChoice::Label);
}

void QualityChoice::onShown() {
  showChoice();
}

void QualityChoice::BtnClick() {
  const QualityMode next = [] {
    switch (storedQualityMode(eng::prefs())) {
      case QualityMode::Automatic:
        return QualityMode::High;
      case QualityMode::High:
        return QualityMode::Low;
      case QualityMode::Low:
        break;
    }
    return QualityMode::Automatic;
  }();
  // Must be stored before applyQualityChoice and showChoice, since both read the mode back from
  // the preferences. Automatic goes in as -1, which storedQualityMode sends to its default case.
  eng::prefs().setInt(Key, static_cast<int>(next));
  if (next == QualityMode::Automatic) {
    // Back to the menu's own pick, within what the frames have shown the machine can take.
    eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world());
    // Exactly 260 MB picks 0 and 261 MB picks 1; a cap of 0 then still holds the result at 0.
    const int pick = render.graphicsMemoryMegabytes() > kHighQualityAboveMegabytes ? 1 : 0;
    render.setQuality(std::min(pick, render.autoQualityCap()));
  }
  applyQualityChoice(world());
  showChoice();
}

void QualityChoice::showChoice() {
  const eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world());
  const char* level = render.quality() >= 1 ? "high" : "low";
  switch (storedQualityMode(eng::prefs())) {
    case QualityMode::Automatic:
      Label->setText(std::string("Graphics: auto (") + level + ")");
      return;
    case QualityMode::High:
      Label->setText("Graphics: high");
      return;
    case QualityMode::Low:
      Label->setText("Graphics: low");
      return;
  }
}
