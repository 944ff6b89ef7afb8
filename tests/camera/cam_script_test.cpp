// The camera button: the cycle over the dinosaur's camera points and the glide to each.

#include "camera/cam_script.h"

#include "camera_scene.h"
#include "engine/core/log.h"

namespace cam::test {
namespace {

// A camera point seen from point 0 in the view's frame: the model's +X (ahead) is the view's +Z,
// the model's +Z (its left) the view's -X.
eng::vec3 fromFirst(std::size_t index) {
  const eng::vec3 d = kCamPoints[index] - kCamPoints[0];
  return {-d.z, d.y, d.x};
}

void expectNear(eng::vec3 actual, eng::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The camera button's press, as the level controller sends it.
class CameraButton : public CameraScene {
 protected:
  void press() { rig.rig->sendMessage("BtnClick"); }
};

TEST_F(CameraButton, CyclesOverTheCameraPointsAndBackToTheFirst) {
  dinosaur({10, 0, 5}, 30);  // turned, so only the dinosaur's own frame gives these offsets
  followRig();
  frames(2);
  rig.view->transform().setLocalEulerAngles({0, 25, 0});
  const int expected[] = {1, 2, 3, 0, 1};
  for (const int count : expected) {
    press();
    EXPECT_EQ(views->CamCount, count);
    // The view takes point 0's orientation, the rig's own, at once.
    const eng::quat turn = rig.view->transform().localRotation();
    EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-5f) << count;
    seconds(1.05f);
    expectNear(rig.view->transform().localPosition(), fromFirst(static_cast<std::size_t>(count)),
               "after the glide");
  }
}

TEST_F(CameraButton, TheViewGlidesLinearlyForOneSecondAndKeepsItsPointWhileTheDinosaurWalks) {
  dinosaur();
  followRig();
  frames(2);
  press();
  frames(1);  // a tween's first step counts no time
  seconds(0.5f);
  expectNear(rig.view->transform().localPosition(), fromFirst(1) * 0.5f, "halfway");
  // The dinosaur walks on: the rig moves with it, the view ends on its point all the same.
  for (int i = 0; i < 40; ++i) {
    root->transform().translate({0.3f, 0, 0}, eng::Space::World);
    frames(1);
  }
  expectNear(rig.view->transform().localPosition(), fromFirst(1), "at the end");
}

TEST_F(CameraButton, AMissingCameraPointStopsThePressThereAndTheViewStays) {
  dinosaur({0, 0, 0}, 0, {kCamPoints[0], kCamPoints[1]});
  followRig();
  frames(2);
  press();
  seconds(1.1f);
  for (const int count : {2, 3}) {
    press();
    EXPECT_EQ(views->CamCount, count);
    seconds(1.1f);
    expectNear(rig.view->transform().localPosition(), fromFirst(1), "stays at point 1");
  }
  EXPECT_FALSE(eng::logLines().empty());
  press();
  seconds(1.1f);
  EXPECT_EQ(views->CamCount, 0);
  expectNear(rig.view->transform().localPosition(), eng::vec3(0), "back at point 0");
}

}  // namespace
}  // namespace cam::test
