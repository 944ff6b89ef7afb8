#pragma once
// The 26 mission icons as procedural pictograms, each painted once and shared.

#include "engine/render/texture.h"
#include "level/level_table.h"

class LevelMissionpage;

namespace content {

const eng::TextureRef& missionIcon(level::MissionIcon icon);

// Gives the briefing page every icon sprite it holds.
void fillMissionIcons(LevelMissionpage& page);

}  // namespace content
