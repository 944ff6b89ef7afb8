/*
 * Writes each flag into both layers' rows, so a pair reads the same whichever layer comes first.
 */
#include "engine/physics/layer_table.h"

namespace eng {

void LayerTable::set(int a, int b, bool collide) {
  const int ia = index(a);
  const int ib = index(b);
  if (collide) {
    rows_[ia] |= LayerMask{1} << ib;
    rows_[ib] |= LayerMask{1} << ia;
  } else {
    rows_[ia] &= ~(LayerMask{1} << ib);
    rows_[ib] &= ~(LayerMask{1} << ia);
  }
}

}  // namespace eng
