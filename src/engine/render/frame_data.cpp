/*
 * Resets a frame for refilling; the cleared vectors keep their allocated capacity.
 */
#include "engine/render/frame_data.h"

namespace eng {

void FrameData::clear() {
  items.clear();
  lines.clear();
  sprites.clear();
  particles.clear();
  ui.clear();
}

}  // namespace eng
