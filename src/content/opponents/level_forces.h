#pragma once
// Who defends each city level, and where: a table per level of posts around the level's start
// point (soldiers that chase, soldiers that hold a post, tanks, dug-in guns, jeeps, gun towers,
// the statues and the gunship the mission names), and the builder that places them under one
// "Opponents" holder. Every level has at least the targets its mission asks for, all reachable
// from the start, and more that fight back but count for nothing.

#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

enum class Force {
  Soldier,  // wakes at 150 and chases
  Sentry,   // a soldier that holds its post
  Tank,     // a "militarytanker" that wakes at 180 and chases
  Gun,      // a dug-in "militarytanker": turns and fires from its post
  Jeep,
  Tower,
  WallStatue,
  GoldenStatue,
  GrandStatue,
  Gunship,  // the helicopter of the mission (a "MailBox" target)
  Breath,   // not an opponent: a health pick-up along the way
};

// A post in the start's own frame: `ahead` along the start heading, `left` across it.
struct Post {
  Force force;
  float ahead;
  float left;
  float facing = 180;  // degrees clockwise from the start heading; 180 faces the start
};

// The posts of city level `level` (1 to 15); empty outside that range.
const std::vector<Post>& levelPosts(int level);

// The world position (x, z) of a post of `level`.
eng::vec2 postPosition(int level, const Post& post);

// The roads a level's fight runs along, as world points (x, z) from its start point: the start,
// each turn, the far end.
std::vector<eng::vec2> levelRoute(int level);

// Builds the level's opponents under one holder and returns the holder.
eng::GameObject& buildLevelOpponents(eng::World& world, int level);

}  // namespace content
