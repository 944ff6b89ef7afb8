/*
 * Keeps a line renderer's points on a list of transforms: the first frame borrows the renderer
 * from DinoController and sizes it to the list, then onFrame copies the positions across.
 */
#include "camera/line_draw_tovi.h"

#include "dino/dino_controller.h"
#include "engine/core/current_world.h"
#include "engine/scene/line_renderer.h"

void LineDraw_Tovi::describe(eng::ClassInfo<LineDraw_Tovi>& c) {
  c.name("LineDraw_Tovi")
      .field("LineObj", &LineDraw_Tovi::LineObj)
      .field("pathobjects", &LineDraw_Tovi::pathobjects);
}

void LineDraw_Tovi::onFirstFrame() {
  LineObj = DinoController::myScript->LineObjM;
  LineObj->setPositionCount(static_cast<int>(pathobjects.size()));
}

void LineDraw_Tovi::onFrame() {
  // The renderer may be gone by now, so it is checked every frame.
  if (!LineObj.alive() || pathobjects.empty() || pathobjects.size() > kMostPoints) return;
  eng::LineRenderer& line = *LineObj;
  for (std::size_t i = 0; i < pathobjects.size(); ++i) {
    line.setPosition(static_cast<int>(i), pathobjects[i]->position());
  }
}
