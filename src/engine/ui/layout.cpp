#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace eng::ui {
namespace {

// Where an object sits in the scene: its root's creation order, then sibling indices down to
// it. Sorting by this path lists the hierarchy depth first. The paths of one layout share a
// buffer.
struct PathSpan {
  std::size_t from = 0;
  std::size_t length = 0;
  Element* element = nullptr;
};

PathSpan appendHierarchyPath(const Transform& transform, std::vector<std::uint64_t>& paths) {
  const std::size_t from = paths.size();
  const Transform* t = &transform;
  for (; t->parent(); t = t->parent()) paths.push_back(t->siblingIndex());
  paths.push_back(t->gameObject().sequence());
  const auto begin = paths.begin() + static_cast<std::ptrdiff_t>(from);
  std::reverse(begin, paths.end());
  return {from, paths.size() - from, nullptr};
}

// The nearest live element above `element` that this pass has laid out, and the canvas groups
// on the way up to it (the element's own object included, the parent's excluded).
struct Above {
  const Element* parent = nullptr;
  GroupState groups;
};

Above above(const Element& element, std::uint64_t pass, const auto& laidOutIn) {
  Above found;
  addGroupsOf(element.gameObject(), found.groups);
  for (const Transform* t = element.transform().parent(); t; t = t->parent()) {
    const Element* candidate = t->gameObject().getComponent<Element>();
    if (candidate && laidOutIn(*candidate, pass)) {
      found.parent = candidate;
      return found;
    }
    addGroupsOf(t->gameObject(), found.groups);
  }
  return found;
}

UiRect mapRect(const Frame& frame, const UiRect& local) {
  const vec2 a = frame.apply({local.x, local.y});
  const vec2 b = frame.apply({local.x + local.width, local.y + local.height});
  const vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void Layout::place(Element& element, vec2 canvasSize, std::uint64_t pass) {
  const auto laidOut = [](const Element& e, std::uint64_t p) { return e.layoutPass_ == p; };
  const Above found = above(element, pass, laidOut);
  const Element* parent = found.parent;
  const UiRect parentRect = parent ? parent->localRect_ : UiRect{0, 0, canvasSize.x, canvasSize.y};
  const Frame parentFrame = parent ? parent->frame_ : Frame{};

  const LocalRect local = element.layoutIn(parentRect);
  const vec2 scale = vec2(element.transform().localScale());
  // Scaling about the pivot: p -> pivot + scale * (p - pivot), then the parent's mapping.
  element.frame_.scale = parentFrame.scale * scale;
  element.frame_.offset = parentFrame.apply(local.pivotPoint - scale * local.pivotPoint);
  element.localRect_ = local.rect;
  element.rect_ = mapRect(element.frame_, local.rect);

  // The parent's figures already hold every group from its object up.
  const GroupState& own = found.groups;
  element.groupAlpha_ = parent ? own.alpha * parent->groupAlpha_ : own.alpha;
  element.groupInteractable_ = own.interactable && (!parent || parent->groupInteractable_);
  element.groupBlocksRaycasts_ = own.blocksRaycasts && (!parent || parent->groupBlocksRaycasts_);
  element.layoutPass_ = pass;
}

std::vector<LaidOut> Layout::run(const World& world, vec2 canvasSize) {
  static std::uint64_t passes = 0;
  const std::uint64_t pass = ++passes;

  std::vector<std::uint64_t> paths;
  std::vector<PathSpan> ordered;
  for (Element* element : Element::live()) {
    if (&element->world() != &world || element->isDestroying()) continue;
    PathSpan& span = ordered.emplace_back(appendHierarchyPath(element->transform(), paths));
    span.element = element;
  }
  const auto start = [&paths](const PathSpan& span) {
    return paths.begin() + static_cast<std::ptrdiff_t>(span.from);
  };
  std::sort(ordered.begin(), ordered.end(), [&](const PathSpan& a, const PathSpan& b) {
    return std::lexicographical_compare(start(a), start(a) + static_cast<std::ptrdiff_t>(a.length),
                                        start(b), start(b) + static_cast<std::ptrdiff_t>(b.length));
  });

  std::vector<LaidOut> result;
  result.reserve(ordered.size());
  for (const PathSpan& span : ordered) {
    Element* element = span.element;
    place(*element, canvasSize, pass);
    result.push_back({element, element->rect_, element->groupAlpha_, element->groupInteractable_,
                      element->groupBlocksRaycasts_});
  }
  return result;
}

}  // namespace eng::ui
