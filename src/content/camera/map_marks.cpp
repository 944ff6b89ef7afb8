#include "content/camera/map_marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "camera/line_draw_tovi.h"
#include "camera/radar_handler.h"
#include "camera/radar_pointer_filter.h"
#include "content/city/district.h"
#include "content/level_ui/icon_painter.h"
#include "content/level_ui/mission_icons.h"
#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite_renderer.h"

namespace content {

using eng::vec2;
using eng::vec3;
using eng::vec4;
using level::MissionIcon;
using level::TargetKind;

namespace {

constexpr float kIconSize = 3.2f;  // times the icon's scale of 5: 16 units across
constexpr float kRingRadius = 70;  // the pointer's arrow, on the small map's rim (80 out)
constexpr float kArrowSize = 13;
constexpr float kRouteHeight = 1.5f;  // over the roads, under the icons
constexpr float kRouteWidth = 4;
constexpr vec4 kRouteColour{1.0f, 0.92f, 0.30f, 0.9f};

const eng::TextureRef& badgeSprite() {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(64, [](icons::IconPainter& p) {
    p.circle({0.5f, 0.5f}, 0.47f, {0.10f, 0.10f, 0.12f, 1});
    p.circle({0.5f, 0.5f}, 0.41f, {0.98f, 0.97f, 0.92f, 1});
  });
  return sprite;
}

// A chevron pointing to the top of the texture: along +Z once laid flat under the pointer.
const eng::TextureRef& chevronSprite() {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(64, [](icons::IconPainter& p) {
    p.polygon({{0.5f, 0.04f}, {0.94f, 0.80f}, {0.5f, 0.58f}, {0.06f, 0.80f}}, vec4(1));
    p.outline(0.07f, {0.08f, 0.08f, 0.10f, 1});
  });
  return sprite;
}

eng::SpriteRenderer& flatSprite(eng::GameObject& object, const eng::TextureRef& texture,
                                float size) {
  object.setLayer(kMapLayer);
  auto& sprite = object.addComponent<eng::SpriteRenderer>(texture, vec2(size));
  sprite.setBillboard(false);
  return sprite;
}

struct TargetTag {
  TargetKind kind;
  const char* tag;
};
// The tags under which the named targets of a mission stand in the scene: its statue, its
// military tankers and its gunship (the boat kind's target). Soldiers come by the dozen and carry
// their own map marker; a pointer each would bury the small map. Harbour boats count for the
// boat kind too, but the mission names the gunship.
constexpr TargetTag kTargetTags[] = {
    {TargetKind::Statue, "wallstatue"},
    {TargetKind::Tanker, "militarytanker"},
    {TargetKind::Boat, "MailBox"},
};

vec4 colourOf(TargetKind kind) {
  switch (kind) {
    case TargetKind::Statue:
      return {1.0f, 0.80f, 0.15f, 1};
    case TargetKind::Soldier:
      return {0.95f, 0.25f, 0.20f, 1};
    case TargetKind::Tanker:
      return {1.0f, 0.50f, 0.10f, 1};
    case TargetKind::Boat:
      return {0.30f, 0.65f, 1.0f, 1};
  }
  return vec4(1);
}

// The plain map markers under a target give way to its mission icon.
void hidePlainMarkers(eng::Transform& at) {
  for (eng::Transform* child : at.children()) {
    if (child->gameObject().name() == "MapMarker") child->gameObject().setActive(false);
    hidePlainMarkers(*child);
  }
}

// The nearest road centre line to `at` along one axis.
float nearestRoad(float at, float centre, const std::vector<float>& lines) {
  float best = centre + lines.front();
  for (const float line : lines) {
    if (std::abs(centre + line - at) < std::abs(best - at)) best = centre + line;
  }
  return best;
}

// Along the roads from `from` to `to`: first along the road `from` stands on, then across to the
// road nearest `to`, then along it and off the road to `to`.
void appendLeg(std::vector<vec2>& points, vec2 from, vec2 to) {
  const DistrictPlan& plan = firstDistrictPlan();
  const std::vector<float> lines = roadLines(plan);
  const vec2 column{nearestRoad(to.x, plan.centre.x, lines),
                    nearestRoad(to.y, plan.centre.y, lines)};
  const bool onRowRoad = std::abs(nearestRoad(from.y, plan.centre.y, lines) - from.y) <
                         std::abs(nearestRoad(from.x, plan.centre.x, lines) - from.x);
  if (onRowRoad) {
    points.push_back({column.x, from.y});
    points.push_back({column.x, column.y});
  } else {
    points.push_back({from.x, column.y});
    points.push_back({column.x, column.y});
  }
  points.push_back(to);
}

}  // namespace

RadarHandler& addMissionRadar(eng::World& world, eng::GameObject& target, MissionIcon icon,
                              vec4 colour) {
  eng::Transform& at = target.transform();
  eng::GameObject& mark = eng::createObject(world, "MapIcon", &at);
  flatSprite(mark, missionIcon(icon), kIconSize);
  eng::GameObject& badge = eng::createObject(world, "MapIconBadge", &mark.transform());
  badge.transform().setLocalPosition({0, 0, 0.2f});  // just under the pictogram
  flatSprite(badge, badgeSprite(), kIconSize * 1.2f).setColor(colour);

  eng::GameObject& pointer = eng::createObject(world, "RadarPointer", &at);
  // Unscaled in the world, as it will be once it leaves the target.
  pointer.transform().setLocalScale(1.0f / glm::max(glm::abs(at.lossyScale()), vec3(1e-3f)));
  eng::GameObject& arm = eng::createObject(world, "RadarArm", &pointer.transform());
  eng::GameObject& arrow = eng::createObject(world, "RadarArrow", &arm.transform());
  arrow.transform().setLocalPosition({0, 0, kRingRadius});
  arrow.transform().setLocalEulerAngles({90, 0, 0});
  flatSprite(arrow, chevronSprite(), kArrowSize).setColor(colour);

  auto& radar = target.addComponent<RadarHandler>();
  radar.NeedRadarIcon = true;
  radar.MissionIcon = mark;
  radar.RadarRef = pointer;
  return radar;
}

std::vector<eng::GameObject*> addMissionRadars(eng::World& world, int level) {
  std::vector<eng::GameObject*> targets;
  const level::LevelTargets* mission = level::levelTargets(level);
  if (!mission) return targets;
  // One arrow per kind of target on the small map: the nearest one's.
  std::array<RadarPointerFilter*, std::size(kTargetTags)> pointers{};
  std::vector<eng::GameObject*> all;
  for (const auto& object : eng::objects(world)) all.push_back(object.get());
  for (eng::GameObject* object : all) {
    if (object->isDestroying() || object->getComponent<RadarHandler>()) continue;
    for (const TargetTag& tagged : kTargetTags) {
      if (!object->compareTag(tagged.tag)) continue;
      const auto row =
          std::find_if(mission->rows.begin(), mission->rows.end(),
                       [&](const level::TargetRow& r) { return r.kind == tagged.kind; });
      if (row == mission->rows.end()) continue;
      hidePlainMarkers(object->transform());
      RadarHandler& radar = addMissionRadar(world, *object, row->icon, colourOf(tagged.kind));
      RadarPointerFilter*& filter = pointers[static_cast<std::size_t>(&tagged - kTargetTags)];
      if (!filter) {
        filter = &eng::createObject(world, std::string("RadarPointers_") + tagged.tag)
                      .addComponent<RadarPointerFilter>();
      }
      filter->Radars.emplace_back(radar);
      targets.push_back(object);
      break;
    }
  }
  return targets;
}

void buildMissionRoute(eng::World& world, vec2 start, const std::vector<vec2>& stops) {
  DinoController* controller = eng::findComponent<DinoController>(world, true);
  if (!controller || stops.empty()) return;
  // Nearest stop next, from the start on.
  std::vector<vec2> left = stops;
  std::vector<vec2> points{start};
  vec2 from = start;
  while (!left.empty()) {
    const auto next = std::min_element(left.begin(), left.end(), [&](vec2 a, vec2 b) {
      return glm::distance(a, from) < glm::distance(b, from);
    });
    appendLeg(points, from, *next);
    from = *next;
    left.erase(next);
  }
  points.resize(std::min(points.size(), LineDraw_Tovi::kMostPoints));

  eng::GameObject& route = eng::createObject(world, "MapRoute");
  route.setLayer(kMapLayer);
  auto& line = route.addComponent<eng::LineRenderer>();
  line.setWidth(kRouteWidth);
  line.setColor(kRouteColour);
  controller->LineObjM = line;
  auto& drawer = route.addComponent<LineDraw_Tovi>();
  for (std::size_t i = 0; i < points.size(); ++i) {
    eng::GameObject& point =
        eng::createObject(world, "RoutePoint" + std::to_string(i), &route.transform());
    point.transform().setPosition({points[i].x, kRouteHeight, points[i].y});
    drawer.pathobjects.emplace_back(point.transform());
  }
}

}  // namespace content
