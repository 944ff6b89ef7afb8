#include "content/opponents/level_forces.h"

#include <array>
#include <cmath>

#include "content/city/district.h"
#include "content/city/explosive_props.h"
#include "content/opponents/jeep_prefab.h"
#include "content/opponents/soldier_prefab.h"
#include "content/opponents/tank_prefabs.h"
#include "content/opponents/tower_prefab.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_surface.h"

namespace content {

using eng::vec2;
using eng::vec3;

namespace {

// Every level's fight runs along a route of roads from its start: straight ahead, then for the
// starts close to the city's edge a turn at a junction. Junctions lie 40 + 80k ahead of every
// start, since starts sit halfway between two crossings.
struct Leg {
  float length;
  float turn;  // degrees to the left before this leg (0 for the first)
};

// What a level fields. Counts include the extras that the mission does not ask for.
struct LevelPlan {
  std::vector<Leg> route;
  int soldiers;
  int sentries;  // of the soldiers, how many hold their posts
  int tanks;
  int guns;  // dug-in tanks
  int jeeps;
  int towers;
  int gunships;
  Force statue;  // Force::Soldier for none
  float statueAt;
};

constexpr float kFirstContact = 190;    // nothing that shoots stands closer to the start
constexpr float kGunshipAltitude = 14;  // clear of the dinosaur's head

const std::array<LevelPlan, 15>& plans() {
  using F = Force;
  static const std::array<LevelPlan, 15> table{{
      {{{330, 0}}, 2, 2, 1, 0, 0, 0, 0, F::WallStatue, 120},
      {{{330, 0}}, 3, 2, 2, 0, 1, 1, 0, F::Soldier, 0},
      {{{400, 0}}, 6, 3, 2, 0, 1, 1, 0, F::Soldier, 0},
      {{{400, 0}}, 10, 5, 3, 0, 1, 2, 0, F::Soldier, 0},
      {{{330, 0}}, 10, 5, 2, 0, 2, 1, 1, F::Soldier, 0},
      {{{480, 0}}, 17, 8, 4, 1, 2, 2, 0, F::Soldier, 0},
      {{{480, 0}}, 9, 5, 4, 0, 1, 2, 0, F::GoldenStatue, 200},
      {{{480, 0}}, 13, 6, 4, 0, 2, 2, 0, F::Soldier, 0},
      {{{400, 0}}, 25, 12, 4, 0, 2, 3, 0, F::Soldier, 0},
      {{{400, 0}}, 18, 9, 2, 1, 2, 2, 0, F::GrandStatue, 200},
      {{{330, 0}}, 20, 10, 4, 0, 2, 2, 2, F::Soldier, 0},
      {{{480, 0}}, 32, 16, 4, 1, 2, 3, 1, F::Soldier, 0},
      {{{120, 0}, {400, 90}}, 28, 14, 4, 0, 2, 1, 2, F::Soldier, 0},
      {{{120, 0}, {360, 90}}, 25, 12, 4, 0, 1, 2, 0, F::Soldier, 0},
      {{{120, 0}, {360, -90}}, 18, 9, 2, 0, 1, 2, 0, F::GrandStatue, 200},
  }};
  return table;
}

// A point along a route: where it is and which way the route runs there, in the start frame.
struct RoutePoint {
  vec2 at;       // (ahead, left)
  vec2 forward;  // unit, in (ahead, left)
  vec2 leftward() const { return {-forward.y, forward.x}; }
};

RoutePoint along(const std::vector<Leg>& route, float s) {
  vec2 at{0};
  float heading = 0;
  for (std::size_t i = 0; i < route.size(); ++i) {
    heading += glm::radians(route[i].turn);
    const vec2 forward{std::cos(heading), std::sin(heading)};
    const bool last = i + 1 == route.size();
    if (s <= route[i].length || last) return {at + forward * s, forward};
    at += forward * route[i].length;
    s -= route[i].length;
  }
  return {at, {1, 0}};
}

float routeLength(const std::vector<Leg>& route) {
  float total = 0;
  for (const Leg& leg : route) total += leg.length;
  return total;
}

// A small fixed spread so squads do not stand in rows.
float jitter(int level, int index, float amount) {
  unsigned h = static_cast<unsigned>(level) * 2654435761u ^ static_cast<unsigned>(index) * 40503u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return amount * (static_cast<float>(h % 1000u) / 500.0f - 1.0f);
}

// The distance along the route of the junction nearest to `s`.
float junctionNear(const std::vector<Leg>& route, float s) {
  const float first = 40;
  const float k = std::round((s - first) / 80);
  return std::clamp(first + 80 * k, first, routeLength(route) - 10);
}

Post postAt(Force force, RoutePoint p, float offset, float facingFromRoute) {
  const vec2 spot = p.at + p.leftward() * offset;
  const float routeHeading = glm::degrees(std::atan2(p.forward.y, p.forward.x));
  return {force, spot.x, spot.y, facingFromRoute - routeHeading};
}

// Soldiers in squads spread from first contact to the route's end; sentries stand across the
// road, chasers on the sidewalks, so the road stays a clear line of fire both ways.
void placeSquads(const LevelPlan& plan, int level, std::vector<Post>& posts) {
  const float length = routeLength(plan.route);
  const int squads = std::max(1, (plan.soldiers + 4) / 5);
  const float span = std::max(0.0f, length - 30 - kFirstContact);
  int sentriesLeft = plan.sentries;
  int placed = 0;
  for (int q = 0; q < squads; ++q) {
    const float s =
        kFirstContact +
        span * (squads == 1 ? 0.3f : static_cast<float>(q) / static_cast<float>(squads - 1));
    const int size = (plan.soldiers - placed) / (squads - q);
    for (int i = 0; i < size; ++i, ++placed) {
      const bool sentry = sentriesLeft > 0 && i % 2 == 0;
      if (sentry) --sentriesLeft;
      const float offset =
          sentry ? -3.0f + 3.0f * static_cast<float>((i / 2) % 3) : (i % 4 < 2 ? 9.0f : -9.0f);
      const int rank = i / 4;  // every four soldiers form a rank, each 4 further along the route
      const RoutePoint p =
          along(plan.route, s + jitter(level, placed, 6) + 4 * static_cast<float>(rank));
      posts.push_back(postAt(sentry ? Force::Sentry : Force::Soldier, p,
                             offset + jitter(level, placed + 100, 0.6f), 180));
    }
  }
}

// Tanks come out of the side streets at the junctions ahead; dug-in guns hold the route's far end.
void placeVehicles(const LevelPlan& plan, int level, std::vector<Post>& posts) {
  const float length = routeLength(plan.route);
  for (int t = 0; t < plan.tanks; ++t) {
    const float s =
        junctionNear(plan.route, kFirstContact + 40 +
                                     (length - kFirstContact - 40) * static_cast<float>(t) /
                                         static_cast<float>(std::max(1, plan.tanks)));
    const RoutePoint p = along(plan.route, s);
    const float side = (t + level) % 2 == 0 ? 45.0f : -45.0f;
    posts.push_back(postAt(Force::Tank, p, side, side > 0 ? 90.0f : -90.0f));
  }
  for (int g = 0; g < plan.guns; ++g) {
    posts.push_back(postAt(Force::Gun, along(plan.route, length - 5 - 12 * static_cast<float>(g)),
                           4.0f * static_cast<float>(g), 180));
  }
  for (int j = 0; j < plan.jeeps; ++j) {
    posts.push_back(postAt(Force::Jeep, along(plan.route, length - 20 - 30 * static_cast<float>(j)),
                           j % 2 ? 3.0f : -3.0f, 180));
  }
  // Gunships hover over the crossings, clear of the buildings and of the dinosaur's head.
  for (int h = 0; h < plan.gunships; ++h) {
    const float s =
        junctionNear(plan.route, kFirstContact + 60 +
                                     (length - kFirstContact - 80) * static_cast<float>(h) /
                                         static_cast<float>(std::max(1, plan.gunships)));
    posts.push_back(postAt(Force::Gunship, along(plan.route, s), 0, 180));
  }
}

// Towers stand on the kerb corners of junctions along the way.
void placeTowers(const LevelPlan& plan, int level, std::vector<Post>& posts) {
  const float length = routeLength(plan.route);
  for (int t = 0; t < plan.towers; ++t) {
    const float s = junctionNear(plan.route, 150 + (length - 150) * static_cast<float>(t + 1) /
                                                       static_cast<float>(plan.towers + 1));
    const RoutePoint p = along(plan.route, s + 9.5f);
    posts.push_back(postAt(Force::Tower, p, (t + level) % 2 ? 9.5f : -9.5f, 180));
  }
}

// Health pick-ups every so often along the way, on alternate sides of the road.
void placePickUps(const LevelPlan& plan, std::vector<Post>& posts) {
  constexpr float kEvery = 110;
  const float length = routeLength(plan.route);
  int n = 0;
  for (float s = 150; s < length; s += kEvery, ++n) {
    posts.push_back(postAt(Force::Breath, along(plan.route, s), n % 2 ? 5.0f : -5.0f, 0));
  }
}

std::vector<Post> layOut(int level) {
  const LevelPlan& plan = plans()[static_cast<std::size_t>(level - 1)];
  std::vector<Post> posts;
  if (plan.statue != Force::Soldier) {
    posts.push_back(postAt(plan.statue, along(plan.route, plan.statueAt), 0, 0));
  }
  placeSquads(plan, level, posts);
  placeVehicles(plan, level, posts);
  placeTowers(plan, level, posts);
  placePickUps(plan, posts);
  return posts;
}

// Statues and towers stand in the way of the agents as well.
void blockNavigation(eng::World& world, eng::GameObject& holder, vec2 at, vec2 halfSize) {
  eng::GameObject& block = eng::createObject(world, "NavBlock", &holder.transform());
  block.transform().setPosition({at.x, 0, at.y});
  const std::vector<vec3> corners{{-halfSize.x, 0, -halfSize.y}, {-halfSize.x, 0, halfSize.y},
                                  {halfSize.x, 0, halfSize.y},   {halfSize.x, 0, -halfSize.y},
                                  {-halfSize.x, 4, -halfSize.y}, {halfSize.x, 4, halfSize.y}};
  block.addComponent<eng::NavSurface>(
      corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 1, 5}, 0, false);
}

void place(eng::World& world, eng::GameObject& holder, const Post& post, vec2 at, float yaw,
           int index) {
  eng::Transform* parent = &holder.transform();
  const Placement spot{{at.x, 0.15f, at.y}, yaw};
  switch (post.force) {
    case Force::Soldier:
      placeSoldier(world, parent, spot, {.variant = index});
      break;
    case Force::Sentry:
      placeSoldier(world, parent, spot, {.fixedPost = true, .variant = index});
      break;
    case Force::Tank:
      placeTank(world, parent, {{at.x, 0, at.y}, yaw}, {.variant = index});
      break;
    case Force::Gun:
      placeTank(world, parent, {{at.x, 0, at.y}, yaw}, {.fixedPost = true, .variant = index});
      break;
    case Force::Jeep:
      placeJeep(world, parent, {{at.x, 0, at.y}, yaw}, {});
      break;
    case Force::Tower:
      placeTower(world, parent, {{at.x, 0.15f, at.y}, yaw});
      blockNavigation(world, holder, at, {1.8f, 1.8f});
      break;
    case Force::WallStatue:
    case Force::GoldenStatue:
    case Force::GrandStatue: {
      const StatueKind kind = post.force == Force::WallStatue     ? StatueKind::Wall
                              : post.force == Force::GoldenStatue ? StatueKind::Golden
                                                                  : StatueKind::Grand;
      placeStatue(world, parent, kind, {{at.x, 0, at.y}, yaw});
      blockNavigation(world, holder, at, kind == StatueKind::Wall ? vec2(5.5f, 1.2f) : vec2(3));
      break;
    }
    case Force::Gunship:
      placeGunship(world, parent, {{at.x, kGunshipAltitude, at.y}, yaw});
      break;
    case Force::Breath:
      placeBreath(world, parent, {{at.x, 0, at.y}, yaw});
      break;
  }
}

}  // namespace

const std::vector<Post>& levelPosts(int level) {
  static const std::array<std::vector<Post>, 15> posts = [] {
    std::array<std::vector<Post>, 15> all;
    for (int level = 1; level <= 15; ++level)
      all[static_cast<std::size_t>(level - 1)] = layOut(level);
    return all;
  }();
  static const std::vector<Post> none;
  if (level < 1 || level > 15) return none;
  return posts[static_cast<std::size_t>(level - 1)];
}

vec2 postPosition(int level, const Post& post) {
  const StartPoint& start = levelStartPoints()[static_cast<std::size_t>(level - 1)];
  const float heading = glm::radians(start.heading);
  // The dinosaur travels along its +X: a heading h turns +X to (cos h, -sin h) in x, z, and its
  // left (+Z) to (sin h, cos h).
  const vec2 ahead{std::cos(heading), -std::sin(heading)};
  const vec2 left{std::sin(heading), std::cos(heading)};
  return start.position + ahead * post.ahead + left * post.left;
}

std::vector<vec2> levelRoute(int level) {
  std::vector<vec2> points;
  if (level < 1 || level > 15) return points;
  const std::vector<Leg>& route = plans()[static_cast<std::size_t>(level - 1)].route;
  float s = 0;
  points.push_back(postPosition(level, {Force::Soldier, 0, 0}));
  for (const Leg& leg : route) {
    s += leg.length;
    const RoutePoint p = along(route, s);
    points.push_back(postPosition(level, {Force::Soldier, p.at.x, p.at.y}));
  }
  return points;
}

eng::GameObject& buildLevelOpponents(eng::World& world, int level) {
  eng::GameObject& holder = eng::createObject(world, "Opponents");
  const std::vector<Post>& posts = levelPosts(level);
  if (posts.empty()) return holder;
  const float heading = levelStartPoints()[static_cast<std::size_t>(level - 1)].heading;
  int index = 0;
  for (const Post& post : posts) {
    // Models face +Z; the start frame's heading 0 is the dinosaur's +X, a yaw of 90 further on.
    place(world, holder, post, postPosition(level, post), heading + 90 + post.facing, index++);
  }
  return holder;
}

}  // namespace content
