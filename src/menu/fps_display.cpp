/*
 * Smooths the frame time and writes it to a label every frame, as milliseconds and as a rate.
 */
#include "menu/fps_display.h"

#include <cstdio>

#include "engine/core/current_world.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

void FPSDisplay::describe(eng::ClassInfo<FPSDisplay>& c) {
  c.name("FPSDisplay")
      .field("deltaTime", &FPSDisplay::deltaTime)
      .field("msec", &FPSDisplay::msec)
      .field("fps", &FPSDisplay::fps);
}

void FPSDisplay::onFrame() {
  // A tenth of the gap is closed per frame, starting from 0: steady 20 ms frames read 2.0, then
  // 3.8.
  deltaTime += (eng::time().delta() - deltaTime) * 0.1f;
  msec = deltaTime * 1000;
  fps = deltaTime > 0 ? 1 / deltaTime : 0;  // a paused first frame has no rate yet
  char text[48];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(msec),
                static_cast<double>(fps));
  Fpstxtt->setText(text);
}
