#pragma once
// A polyline through a list of points with a width and colour blended from start to end: the
// minimap's path line, aiming guides. Points are world positions, or positions in the object's
// own space (moving with it) when useWorldSpace is off. Growing the point count adds points at
// the origin, as line tools usually do.

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/frame_data.h"
#include "engine/scene/live_list.h"

namespace eng {

class LineRenderer final : public Component {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int count);
  // Out-of-range indices are ignored (set) or read as the origin (get), with a warning.
  void setPosition(int index, vec3 position);
  vec3 position(int index) const;
  void setPositions(std::span<const vec3> positions);
  const std::vector<vec3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
  void setWidth(float width) { setWidth(width, width); }
  vec4 startColor() const { return startColor_; }
  vec4 endColor() const { return endColor_; }
  void setColors(vec4 start, vec4 end) { startColor_ = start, endColor_ = end; }
  void setColor(vec4 color) { setColors(color, color); }

  // This frame's strip, points in world space; reuses the strip's point storage.
  void fill(LineStrip& strip) const;

  std::string typeName() const override { return "LineRenderer"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  std::vector<vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  vec4 startColor_{1};
  vec4 endColor_{1};
  Enlisted<LineRenderer> enlisted_;
};

}  // namespace eng
