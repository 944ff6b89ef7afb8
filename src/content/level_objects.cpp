/*
 * Assembles a single controller object that carries the mission script, the timer handler and the
 * play area, with four sound objects parented to its transform. The play area keeps three of them
 * as audio sources.
 */
#include "content/level_objects.h"

#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"

namespace content {

eng::GameObject& buildCityLevelController(eng::World& world, eng::ui::Text* targetLine) {
  eng::GameObject& controller = eng::createObject(world, "LevelController");
  controller.addComponent<CityTaskScript>();
  controller.addComponent<GameTimerHandler>();
  auto& area = controller.addComponent<PlayArea>();
  area.Text_TargetCount = targetLine;
  // Yields the audio source on the new object, not the object itself, because the play area's
  // sound fields take the component.
  const auto source = [&](const char* name, const eng::AudioClipPtr& clip) {
    return sounds::makeSoundObject(world, &controller.transform(), name, clip)
        .getComponent<eng::AudioSource>();
  };
  area.Sound_Blast1 = source("Sound_Blast1", sounds::blast1());
  area.Sound_Blast2 = source("Sound_Blast2", sounds::blast2());
  area.Sound_Human = source("Sound_Human", sounds::humanCry());
  // No field receives the click sound; it exists just as a named child.
  sounds::makeSoundObject(world, &controller.transform(), "Sound_Click", sounds::uiClick());
  return controller;
}

}  // namespace content
