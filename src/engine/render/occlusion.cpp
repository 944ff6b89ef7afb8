#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Depth is compared with this much to spare, so that rounding in the driver's depth values
// never lets a hidden thing show.
constexpr float kDepthMargin = 1e-6f;

// The x range a convex polygon spans along the row at height `y`; empty (first > second) when
// the row misses it.
glm::vec2 spanAt(const glm::vec2* points, int count, float y) {
  glm::vec2 span{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % count];
    if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
    if (a.y == b.y) {  // the edge lies along the row
      span.x = std::min({span.x, a.x, b.x});
      span.y = std::max({span.y, a.x, b.x});
      continue;
    }
    const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    span.x = std::min(span.x, x);
    span.y = std::max(span.y, x);
  }
  return span;
}

}  // namespace

void OcclusionBuffer::reset(const glm::mat4& viewProj, glm::vec3 eye, int width, int height) {
  viewProj_ = viewProj;
  eye_ = eye;
  size_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  columns_ = static_cast<int>(std::ceil(size_.x / kCellPixels));
  rows_ = static_cast<int>(std::ceil(size_.y / kCellPixels));
  depth_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 1.0f);
  empty_ = true;
}

bool OcclusionBuffer::project(const Bounds& box, const glm::mat4& world,
                              Projected corners[8]) const {
  const glm::mat4 m = viewProj_ * world;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 clip = m * glm::vec4(box.corner(i), 1.0f);
    // Nearer than the near plane or behind the eye: its depth would mean nothing.
    if (clip.w <= 1e-4f || clip.z < -clip.w) return false;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    corners[i] = {{(ndc.x * 0.5f + 0.5f) * size_.x, (ndc.y * 0.5f + 0.5f) * size_.y}, ndc.z};
  }
  return true;
}

void OcclusionBuffer::addOccluder(const Bounds& box, const glm::mat4& world) {
  Projected corners[8];
  if (!project(box, world, corners)) return;
  // Each face's corners in order round it; faces 2k and 2k + 1 are the low and high ends of
  // axis k.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const glm::vec3 eye = glm::vec3(glm::inverse(world) * glm::vec4(eye_, 1.0f));
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2;
    const bool far = face % 2 == 1;
    // Turned to the eye: the eye lies beyond the face's plane, outside the box.
    const bool turned = far ? eye[axis] > box.max[axis] : eye[axis] < box.min[axis];
    if (!turned) continue;
    const Projected* quad[4];
    for (int k = 0; k < 4; ++k) quad[k] = &corners[kFaces[face][k]];
    addFace(quad);
  }
  empty_ = false;
}

void OcclusionBuffer::addFace(const Projected* quad[4]) {
  const glm::vec2 points[4] = {quad[0]->pixel, quad[1]->pixel, quad[2]->pixel, quad[3]->pixel};
  // Depth over the face is a plane in pixel space: depth = a x + b y + c.
  const glm::vec2 e1 = points[1] - points[0], e2 = points[2] - points[0];
  const float area = e1.x * e2.y - e1.y * e2.x;
  if (std::abs(area) < 1.0f) return;  // edge-on
  const float d1 = quad[1]->depth - quad[0]->depth, d2 = quad[2]->depth - quad[0]->depth;
  const float a = (d1 * e2.y - d2 * e1.y) / area;
  const float b = (e1.x * d2 - e2.x * d1) / area;
  const float c = quad[0]->depth - a * points[0].x - b * points[0].y;
  float low = size_.y, high = 0.0f;
  for (const glm::vec2& p : points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  const int firstRow = std::max(0, static_cast<int>(std::ceil(low / kCellPixels)));
  const int lastRow = std::min(rows_ - 1, static_cast<int>(std::floor(high / kCellPixels)) - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    const float y0 = static_cast<float>(row) * kCellPixels, y1 = y0 + kCellPixels;
    const glm::vec2 bottom = spanAt(points, 4, y0), top = spanAt(points, 4, y1);
    const float from = std::max(bottom.x, top.x), to = std::min(bottom.y, top.y);
    if (from > to) continue;
    const int firstColumn = std::max(0, static_cast<int>(std::ceil(from / kCellPixels)));
    const int lastColumn =
        std::min(columns_ - 1, static_cast<int>(std::floor(to / kCellPixels)) - 1);
    // The farthest the face is over a cell is at one of its corners.
    const float rowDepth = b * (b > 0.0f ? y1 : y0) + c;
    float* cells = &depth_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const float x0 = static_cast<float>(column) * kCellPixels;
      const float depth = rowDepth + a * (a > 0.0f ? x0 + kCellPixels : x0);
      cells[column] = std::min(cells[column], depth);
    }
  }
}

bool OcclusionBuffer::hidden(const Bounds& box, const glm::mat4& world) const {
  if (empty_) return false;
  Projected corners[8];
  if (!project(box, world, corners)) return false;
  glm::vec2 low = corners[0].pixel, high = corners[0].pixel;
  float nearest = corners[0].depth;
  for (const Projected& p : corners) {
    low = glm::min(low, p.pixel);
    high = glm::max(high, p.pixel);
    nearest = std::min(nearest, p.depth);
  }
  // What lies off the view is never drawn: only the cells on it count.
  const int firstColumn = std::max(0, static_cast<int>(std::floor(low.x / kCellPixels)));
  const int lastColumn = std::min(columns_ - 1, static_cast<int>(std::floor(high.x / kCellPixels)));
  const int firstRow = std::max(0, static_cast<int>(std::floor(low.y / kCellPixels)));
  const int lastRow = std::min(rows_ - 1, static_cast<int>(std::floor(high.y / kCellPixels)));
  for (int row = firstRow; row <= lastRow; ++row) {
    const float* cells =
        &depth_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (cells[column] + kDepthMargin >= nearest) return false;
    }
  }
  return true;
}

}  // namespace eng
