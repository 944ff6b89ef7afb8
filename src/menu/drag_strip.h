#pragma once
// The family of drag strips: a strip of content (level tiles, dinosaur cards, reward cards)
// follows the primary pointer along one axis while the press began on its touch area, keeps
// gliding with a decaying speed after the release, and is pulled back softly when it passes
// either end. Some also move a small indicator (a scroll bar thumb) the other way.
//
// Positions are world positions along the axis. Offset is the strip's speed in SpeedScroll
// units per frame: a drag of 100 pixels in one frame gives 0.1, so the strip moves
// 0.1 x SpeedScroll that frame.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng::ui {
class Image;
}

class DragStrip : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> DragableObj;
  int SpeedScroll = 1;
  float Maxlimit = 0;
  float Minlimit = 0;
  eng::Ref<eng::ui::Image> TouchTexture;  // the strip's touch area
  bool Is_OnTexture = false;              // set by a press on the touch area, cleared on release
  float Init_X = 0;                       // pointer coordinate on the axis, last frame (pixels)
  float Diff_Y = 0;
  float Offset = 0;
  bool MouseClickDown = false;
  eng::Ref<eng::GameObject> ScrollerObj;  // the indicator, for members that have one
  // The indicator's numbers are in its own units; this many world units make one.
  float IndicatorScale = 1;

  void onFrame() override;

 protected:
  // How one member of the family behaves.
  struct Rules {
    int axis = 0;  // 0: x, 1: y
    float decay = 0.75f;
    // The far end lies above Maxlimit (vertical strips) or below it (horizontal ones).
    bool farEndIsAbove = false;
    bool hasIndicator = false;
    float indicatorLow = 0;   // the indicator moves while its local position is at least this
    float indicatorHigh = 0;  // and its world position at most this
    float indicatorFactor = 0;
    float indicatorFar = 0;  // where the far end pulls it
    float indicatorNear = 0;
  };

  virtual Rules rules() const = 0;
  virtual bool stripActive() const = 0;

 private:
  void follow(const Rules& rules);
  void moveIndicator(const Rules& rules);
  void pullBack(const Rules& rules);
  float along(eng::vec3 position, const Rules& rules) const;
  void pullTowards(eng::GameObject& object, float target, float rate, const Rules& rules);
};
