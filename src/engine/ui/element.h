#pragma once
// A UI element's place on the canvas, laid out against its parent element (or the whole canvas
// when no ancestor is an element), as a rect transform does:
//  - the anchors mark a box in fractions of the parent (min = max is a point);
//  - `size` is added to that box, so stretched elements use it as a margin and anchored ones as
//    their size;
//  - the pivot (fractions of the element's own rectangle) sits at the anchor point plus the
//    anchored position.
// The anchored position lives in the object's local position (x, y), and the local scale (x, y)
// scales the element and its children about the pivot, so position and scale tweens move UI
// too. Canvas units, origin bottom left, y up. UI components (Image, Text, Button) are laid
// out through the Element on their object; add one first.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/ui_draw.h"

namespace eng::ui {

// Maps an element's own coordinates to canvas units (a scale and an offset).
struct Frame {
  vec2 scale{1};
  vec2 offset{0};
  vec2 apply(vec2 p) const { return offset + scale * p; }
};

// An element's rectangle in its parent's coordinates and the point its pivot sits on.
struct LocalRect {
  UiRect rect;
  vec2 pivotPoint{0};
};

class Element : public Component {
 public:
  vec2 anchorMin() const { return anchorMin_; }
  vec2 anchorMax() const { return anchorMax_; }
  vec2 pivot() const { return pivot_; }
  vec2 size() const { return size_; }
  vec2 anchoredPosition() const;
  void setAnchors(vec2 min, vec2 max);
  void setAnchor(vec2 point) { setAnchors(point, point); }
  void setPivot(vec2 pivot) { pivot_ = pivot; }
  void setSize(vec2 size) { size_ = size; }
  void setAnchoredPosition(vec2 position);
  // Fills the fractions `min`..`max` of the parent (0..1, bottom-left origin) exactly.
  void placeInFractions(vec2 min, vec2 max);

  // This element's rectangle inside `parent` (both in the parent's coordinates).
  LocalRect layoutIn(const UiRect& parent) const;

  // ---- The last layout (see UiSystem). ----
  // The rectangle on the canvas.
  const UiRect& rect() const { return rect_; }
  // Alpha, interactable and raycast flags of the canvas groups above and on this element.
  float groupAlpha() const { return groupAlpha_; }
  bool groupInteractable() const { return groupInteractable_; }
  bool groupBlocksRaycasts() const { return groupBlocksRaycasts_; }

  // Every live element of every world, in no particular order.
  static const std::vector<Element*>& live();

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  friend class Layout;

  vec2 anchorMin_{0.5f};
  vec2 anchorMax_{0.5f};
  vec2 pivot_{0.5f};
  vec2 size_{100, 100};

  // Written by the layout.
  UiRect rect_;
  UiRect localRect_;
  Frame frame_;
  float groupAlpha_ = 1;
  bool groupInteractable_ = true;
  bool groupBlocksRaycasts_ = true;
  std::uint64_t layoutPass_ = 0;
};

// The element on `object`, added when missing.
Element& element(GameObject& object);

}  // namespace eng::ui
