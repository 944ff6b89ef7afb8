// The score pop-up: markers copied at the screen point of a hit, their flight, fade and removal.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "menu/text_u_ptween.h"
#include "menu/text_up.h"
#include "menu/text_up_rise.h"

namespace {

constexpr float kTextFrame = 1.0f / 60;

class ScorePopUp : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    world = eng::makeWorld();
    eng::tween::install(*world);
    camera = &eng::createObject(*world, "Camera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>();

    markers = &eng::createObject(*world, "Markers");
    marker = &eng::createObject(*world, "Marker", &markers->transform());
    marker->addComponent<eng::ui::Text>().setText("+10");
    flight = &marker->addComponent<TextUPtween>();
    marker->setActive(false);

    popups = &eng::createObject(*world, "Popups").addComponent<Text_Up>();
    popups->MainText2 = marker;
  }
  void TearDown() override { world.reset(); }

  void seconds(float duration) {
    const auto count = std::lround(duration * 60);
    for (int i = 0; i < count; ++i) eng::frame(*world, kTextFrame);
  }

  // A hit straight ahead of the camera, at the middle of the screen.
  eng::GameObject& hitAhead() {
    Text_Up::myScript->TextUpClone2(25, eng::vec3(0, 0, 10));
    return *popups->Clone2;
  }

  float alpha(const eng::GameObject& m) const { return m.getComponent<eng::ui::Text>()->alpha(); }

  eng::WorldHandle world;
  eng::GameObject* camera = nullptr;
  eng::GameObject* markers = nullptr;
  eng::GameObject* marker = nullptr;
  TextUPtween* flight = nullptr;
  Text_Up* popups = nullptr;
};

TEST_F(ScorePopUp, CopiesTheTemplateAtTheViewportPointOfTheHit) {
  EXPECT_EQ(Text_Up::myScript.get(), popups);
  eng::GameObject& copy = hitAhead();
  EXPECT_NE(&copy, marker);
  EXPECT_TRUE(copy.activeSelf());
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(copy.transform().parent(), &markers->transform());
  const eng::vec3 at = copy.transform().localPosition();
  EXPECT_NEAR(at.x, 0.5f, 1e-4);
  EXPECT_NEAR(at.y, 0.5f, 1e-4);
  EXPECT_NEAR(at.z, 10, 1e-3);
  EXPECT_EQ(copy.getComponent<eng::ui::Text>()->text(), "+25");     // the points of the hit
  EXPECT_EQ(marker->getComponent<eng::ui::Text>()->text(), "+10");  // the template keeps its own
}

struct FlightCase {
  const char* name;
  bool pos1;
  bool pos2;
  bool flies;
  float x;
  float y;
};

class ScorePopUpFlights : public ScorePopUp, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ScorePopUpFlights, FliesFadesAndGoes) {
  const FlightCase& c = GetParam();
  flight->Is_Pos1 = c.pos1;
  flight->Is_Pos2 = c.pos2;
  eng::GameObject& copy = hitAhead();
  const eng::Ref<eng::GameObject> ref = copy;
  eng::frame(*world, kTextFrame);  // the copy's first frame starts its flight
  seconds(0.25f);
  EXPECT_FLOAT_EQ(alpha(copy), 1);
  seconds(0.5f);  // 0.75 s: halfway through the fade
  if (c.flies) {
    EXPECT_NEAR(alpha(copy), 0.5f, 0.02f);
  }
  seconds(0.3f);
  const eng::vec3 at = copy.transform().localPosition();
  if (c.flies) {
    EXPECT_FLOAT_EQ(alpha(copy), 0);
    EXPECT_NEAR(at.x, c.x, 1e-4);
    EXPECT_NEAR(at.y, c.y, 1e-4);
    EXPECT_NEAR(at.z, 10, 1e-3);
  } else {
    EXPECT_FLOAT_EQ(alpha(copy), 1);
    EXPECT_NEAR(at.x, 0.5f, 1e-4);
  }
  seconds(3.9f);  // 4.95 s after the first frame
  EXPECT_TRUE(ref);
  seconds(0.1f);
  EXPECT_EQ(static_cast<bool>(ref), !c.flies);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ScorePopUpFlights,
    ::testing::Values(FlightCase{"first", true, false, true, 0.615f, 0.9175f},
                      FlightCase{"second", false, true, true, 0.405f, 0.925f},
                      FlightCase{"bothTakeTheFirst", true, true, true, 0.615f, 0.9175f},
                      FlightCase{"neitherStays", false, false, false, 0, 0}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST_F(ScorePopUp, EachMarkerGoesFiveSecondsAfterItsOwnFirstFrame) {
  flight->Is_Pos2 = true;
  const eng::Ref<eng::GameObject> first = hitAhead();
  seconds(2);
  const eng::Ref<eng::GameObject> second = hitAhead();
  EXPECT_EQ(popups->Clone2, second);
  seconds(3.1f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  seconds(2);
  EXPECT_FALSE(second);
}

TEST_F(ScorePopUp, WithoutACameraOrATemplateTheCallersStepStops) {
  camera->setActive(false);
  EXPECT_THROW(hitAhead(), eng::MissingReference);
  camera->setActive(true);
  popups->MainText2 = nullptr;
  EXPECT_THROW(hitAhead(), eng::MissingReference);
  Text_Up::myScript.reset();
  EXPECT_THROW(Text_Up::myScript->TextUpClone2(10, eng::vec3(0)), eng::MissingReference);
}

struct RiseCase {
  const char* where;
  eng::vec3 hit;  // in front of the camera at the origin, looking along +Z
  float startY;   // where the marker starts, in screen heights
};

// A marker left in place rises from the hit and fades on the way; one made by a hit high on the
// screen starts lower, so that it is gone before it reaches the timer and score.
TEST_F(ScorePopUp, ARisingMarkerLiftsFromTheHitAndFadesClearOfTheTopStrip) {
  flight->Is_Pos1 = false;
  TextUpRise& rise = marker->addComponent<TextUpRise>();
  const RiseCase cases[] = {
      {"middle", {0, 0, 10}, 0.5f},
      {"high up", {0, 9, 10}, rise.Highest},
      {"low down", {0, -9, 10}, rise.Lowest},
  };
  for (const RiseCase& c : cases) {
    SCOPED_TRACE(c.where);
    Text_Up::myScript->TextUpClone2(30, c.hit);
    eng::GameObject& copy = *popups->Clone2;
    const eng::Ref<eng::GameObject> ref = copy;
    eng::frame(*world, kTextFrame);
    EXPECT_NEAR(copy.transform().localPosition().y, c.startY, 1e-3);
    seconds(rise.Seconds * 0.3f);
    EXPECT_FLOAT_EQ(alpha(copy), 1);
    seconds(rise.Seconds * 0.68f);
    EXPECT_NEAR(copy.transform().localPosition().y, c.startY + rise.Rise, 5e-3);
    EXPECT_LT(alpha(copy), 0.1f);
    EXPECT_LT(copy.transform().localPosition().y, 0.85f);
    seconds(0.2f);
    EXPECT_FALSE(ref);
  }
}

}  // namespace
