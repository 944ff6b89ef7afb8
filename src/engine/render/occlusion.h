#pragma once
// A coarse depth picture of a perspective view's big solid things (the boxes meshes mark as
// `Mesh::occluder`), for leaving out what stands wholly behind them before the driver sees it.
// It only ever errs towards drawing: a cell counts as covered where an occluder's face covers
// the whole cell, at the farthest depth that face has in it, and a thing is hidden only where
// every cell its screen box touches is covered nearer than its nearest corner. So whatever it
// leaves out the depth test would have hidden to the pixel.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace eng {

class OcclusionBuffer {
 public:
  // Pixels per cell side.
  static constexpr float kCellPixels = 8.0f;

  // Starts an empty picture of the view `viewProj` seen from `eye`, `width` x `height` pixels.
  void reset(const glm::mat4& viewProj, glm::vec3 eye, int width, int height);
  // Adds the faces of `box` (in the space that `world` places) turned towards the eye. A box
  // reaching behind the eye adds nothing.
  void addOccluder(const Bounds& box, const glm::mat4& world);
  // Whether `box` (placed by `world`) is wholly behind what was added.
  bool hidden(const Bounds& box, const glm::mat4& world) const;
  // Whether anything was added since reset().
  bool empty() const { return empty_; }

 private:
  struct Projected {
    glm::vec2 pixel;
    float depth;  // normalised device depth, nearer is smaller
  };
  // The box's eight corners in pixels and depth; false when one is not in front of the eye.
  bool project(const Bounds& box, const glm::mat4& world, Projected corners[8]) const;
  void addFace(const Projected* quad[4]);

  glm::mat4 viewProj_{1.0f};
  glm::vec3 eye_{0.0f};
  glm::vec2 size_{0.0f};
  int columns_ = 0, rows_ = 0;
  std::vector<float> depth_;  // per cell, row by row from the bottom; 1 where nothing covers it
  bool empty_ = true;
};

}  // namespace eng
