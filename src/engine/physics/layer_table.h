#pragma once
// Which layers collide with which: 32 x 32 symmetric flags, all on by default. Pairs that do not
// collide neither push each other nor raise contact or trigger events.

#include <array>

#include "engine/physics/physics_types.h"

namespace eng {

class LayerTable {
 public:
  LayerTable() { rows_.fill(kAllLayers); }

  bool collide(int a, int b) const { return (rows_[index(a)] >> index(b)) & 1u; }
  void set(int a, int b, bool collide);
  // Bit i of the result: layer i collides with `layer`.
  LayerMask row(int layer) const { return rows_[index(layer)]; }

  // Layers outside 0..31 fold onto 0..31 rather than reading past the table.
  static int index(int layer) { return layer & (kLayerCount - 1); }

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace eng
