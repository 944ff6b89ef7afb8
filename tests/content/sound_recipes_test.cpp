// The game's sounds given as recipes promise their length before they are synthesized: the
// headless game times every source by it, so it must be the length the recipe makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/level_ui/level_sounds.h"
#include "content/life/animal_kinds.h"
#include "content/life/life_sounds.h"
#include "content/opponents/opponent_sounds.h"
#include "content/sounds/city_sounds.h"
#include "engine/core/log.h"

namespace content {
namespace {

std::vector<eng::AudioClipPtr> recipeClips() {
  std::vector<eng::AudioClipPtr> clips;
  for (const AnimalKind kind : allAnimalKinds()) {
    for (int variant = 0; variant < 3; ++variant)
      clips.push_back(life_sounds::animalCall(kind, variant));
  }
  for (int variant = 0; variant < 4; ++variant) clips.push_back(life_sounds::scream(variant));
  for (const auto engine : {life_sounds::Engine::Car, life_sounds::Engine::Bus,
                            life_sounds::Engine::Truck, life_sounds::Engine::Boat})
    clips.push_back(life_sounds::engineHum(engine));
  for (int variant = 0; variant < 3; ++variant) clips.push_back(sounds::treeFall(variant));
  for (const auto& clip :
       {sounds::blast1(), sounds::blast2(), sounds::dinoRoar(), sounds::clang(),
        sounds::levelComplete(), sounds::levelCompleteFanfare(), sounds::levelFailPage(),
        sounds::levelFail(), sounds::timeUp(), sounds::cannonShot(), sounds::shellBurst()})
    clips.push_back(clip);
  return clips;
}

TEST(SoundRecipes, EachMakesTheLengthItPromisedAndOnlyWhenItsSamplesAreRead) {
  eng::setLogEcho(false);
  eng::clearLog();
  for (const eng::AudioClipPtr& clip : recipeClips()) {
    SCOPED_TRACE(clip->name());
    EXPECT_FALSE(clip->synthesized());
    EXPECT_GT(clip->frames(), 0u);
    const std::size_t promised = clip->frames();
    ASSERT_EQ(clip->samples().size(), promised);
    // Not cut or padded to fit: the recipe itself made that many.
    EXPECT_FALSE(eng::logContains("'" + clip->name() + "': synthesized"));
    float loudest = 0;
    for (const float s : clip->samples()) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.5f);  // normalized: the recipe ran, the clip is no silence
  }
}

}  // namespace
}  // namespace content
