#pragma once
// The follow rig of the city: trails `target` from behind at `distance` and `height`, damped
// in yaw and height, always looking at it. The player swings it around and raises or lowers it
// by dragging across the middle of the screen (the drag window).
//
// Following starts 0.3 s after the first frame ("makeCamMove" after 0.1 s, "shownful" 0.2 s
// later). A drag is taken by a press that lands on the scene inside the window: a press on an
// on-screen stick or on the UI is somebody else's, so moving the dinosaur never swings the view.
// The rig steps after every frame, once the dinosaur has moved, so it never lags a frame behind;
// the drag's momentum dies away by a tenth every 0.02 s at any frame rate.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "engine/core/transform.h"

class CameraSmoothFollowWithRotation : public eng::Behaviour {
 public:
  static inline eng::Static<eng::Ref<CameraSmoothFollowWithRotation>> Instance;

  eng::Ref<eng::Transform> _tFreeHandView;  // the object to follow
  eng::Ref<eng::Transform> target;          // the object followed; none until the first frame
  float distance = 0;
  float height = 0;
  eng::vec3 rotationOffSet{0};  // y: the yaw offset in degrees
  float rotationDamping = 0;
  float heightDamping = 0;
  // The drag window in screen pixels, set on the first frame (bounds excluded).
  float XTouchSwipeLowerLimit = 0;
  float XTouchSwipeHighrLimit = 0;
  float YTouchSwipeLowerLimit = 0;
  float YTouchSwipeHigherLimit = 0;
  eng::Ref<eng::GameObject> playui;  // an image faded by SpriteFade
  bool startView = true;
  bool ShownFull = false;
  bool isSingleTouch = false;  // a drag is under way
  eng::vec3 mv_InitialPos{0};  // the pointer at the last step of the drag
  float xDiff = 0;
  float yDiff = 0;
  float xOffset = 0;  // the drag's momentum
  float yOffset = 0;
  float mf_FreeHandResponse = 0.1f;  // momentum per pixel of drag

  static constexpr float kDistance = 15;
  static constexpr float kHeight = 5.5f;
  static constexpr float kMaxHeight = 10;

  static void describe(eng::ClassInfo<CameraSmoothFollowWithRotation>& c);

  void onCreate() override { Instance = *this; }
  void onFirstFrame() override;
  void onLateFrame() override;

  void SetTargetForCameraToFollow();
  void SpriteFade(float value);
  void OnSpriteFadeComplete();
  void makeCamMove();
  void shownful();

  // Whether a screen point lies strictly inside the drag window.
  bool insideDragWindow(eng::vec2 screen) const;

 private:
  void setFollowValues();
  void setCulling();
  void dragInput(float dt);
  void place(float dt);

  int dragPointer_ = 0;
};
