#pragma once
// On every score marker: on its first frame the marker shows at once, flies to one of two points
// near the top of the screen while it fades out, and is removed 5 s later. A marker with neither
// flag set stays where it was made.

#include "engine/core/behaviour.h"

class TextUPtween : public eng::Behaviour {
 public:
  bool Is_Pos1 = false;
  bool Is_Pos2 = false;

  static void describe(eng::ClassInfo<TextUPtween>& c);

  void onFirstFrame() override;

 private:
  void fly(float x, float y);
};
