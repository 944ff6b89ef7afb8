/*
 * Starts tweens from lists of named options and checks positions, scales, alphas and method calls
 * after a counted number of frames. A "to" tween heads for the given value; a "from" tween jumps
 * to it during the call and then returns to the value the object had. valueTo moves nothing itself
 * but sends its values to a method found by name. The returned handle can be asked whether the
 * tween runs or has completed, even after it has ended, and count tells how many tweens an object
 * still has, waiting ones included.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween_on_enable.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using eng::vec3;
using eng::tween::Options;
using tweentest::FakeImage;
using tweentest::Listener;
using tweentest::TweenTest;

// Frame 1 is a started tween's first step and counts no time, so frame k is (k - 1) * 0.1 s in.

TEST_F(TweenTest, MoveFromWaitsAtTheFromValueThroughItsDelayThenReturns) {
  // The height it must return to is 0, read before the jump to 10. x and z are set to other values
  // so that a tween touching axes it was not given would show.
  eng::GameObject& panel = eng::createObject(world, "panel");
  panel.transform().setPosition({3, 0, 7});
  eng::tween::moveFrom(
      panel, Options().set("Y", 10).set("time", 1).set("delay", 0.2f).set("easetype", "linear"));
  EXPECT_FLOAT_EQ(panel.transform().position().y, 10) << "snaps to the from value at once";
  run(3);  // 0.2 s: the delay is just over
  EXPECT_FLOAT_EQ(panel.transform().position().y, 10);
  run(5);  // 0.5 s into the move
  EXPECT_NEAR(panel.transform().position().y, 5, 1e-4);
  // Frame 13 is 1.2 s in, exactly the delay of 0.2 s plus the move of 1 s, so the tween has ended
  // and is no longer counted.
  run(5);
  EXPECT_NEAR(panel.transform().position().y, 0, 1e-6);
  EXPECT_EQ(panel.transform().position().x, 3) << "axes not named are left alone";
  EXPECT_EQ(panel.transform().position().z, 7);
  EXPECT_EQ(eng::tween::count(panel), 0u);
}

TEST_F(TweenTest, IsLocalChoosesLocalOrWorldPosition) {
  struct Case {
    bool local;
    float localX, worldX;
  };
  // The parent stands at x 100, so the same target of 5 gives different places: local 5 is world
  // 105, and world 5 is local 5 - 100 = -95.
  for (const Case c : {Case{true, 5, 105}, Case{false, -95, 5}}) {
    eng::GameObject& parent = eng::createObject(world, "parent");
    parent.transform().setPosition({100, 0, 0});
    eng::GameObject& child = eng::createObject(world, "child", &parent.transform());
    eng::tween::moveTo(child, Options().set("x", 5).set("time", 0.5f).set("islocal", c.local));
    // Seven frames are 0.6 s, one step more than the 0.5 s the move needs.
    run(7);
    EXPECT_NEAR(child.transform().localPosition().x, c.localX, 1e-4) << "islocal " << c.local;
    EXPECT_NEAR(child.transform().position().x, c.worldX, 1e-4) << "islocal " << c.local;
    eng::destroy(world, parent);
    run(1);
  }
}

TEST_F(TweenTest, ScaleFromGrowsFromNothingAfterItsDelay) {
  eng::GameObject& badge = eng::createObject(world, "badge");
  badge.transform().setLocalScale({2, 2, 2});
  eng::tween::scaleFrom(
      badge,
      Options().set("scale", vec3(0)).set("time", 0.5f).set("delay", 0.1f).set("easetype", 21));
  EXPECT_EQ(badge.transform().localScale(), vec3(0));
  // Frame 2 is 0.1 s in, where the delay has just run out, so the scale still has its from value.
  run(2);
  EXPECT_EQ(badge.transform().localScale(), vec3(0));
  // 0.2 s of 0.5 s is 0.4 of the way from 0 back to 2, which is 0.8.
  run(2);  // 0.2 s in the scale
  EXPECT_NEAR(badge.transform().localScale().x, 0.8f, 1e-4);
  run(4);
  EXPECT_EQ(badge.transform().localScale(), vec3(2));
}

TEST_F(TweenTest, LoopTypesRepeatOrSwingBack) {
  struct Case {
    // An option value, so a case can give the loop type by name or by index.
    eng::tween::Value looptype;
    std::vector<float> xAtHalfSeconds;  // after 0.5, 1.0, 1.5, 2.0, 2.5 s
  };
  // The scale goes from 1 to 3 in 1 s. Under "loop" the sample at 1.0 s reads 1, not 3, because
  // the end of one round is already the start of the next; "pingPong" reads 3 there and is back at
  // 1 after 2 s.
  const std::vector<Case> cases = {
      {"none", {2, 3, 3, 3, 3}},
      {"loop", {2, 1, 2, 1, 2}},
      {"pingPong", {2, 3, 2, 1, 2}},
      {2, {2, 3, 2, 1, 2}},  // by index
  };
  for (const Case& c : cases) {
    eng::GameObject& crate = eng::createObject(world, "crate");
    eng::tween::scaleTo(
        crate,
        Options().set("x", 3).set("time", 1).set("easetype", "linear").set("looptype", c.looptype));
    // The first step counts no time; taking it alone puts the samples below on exact half seconds.
    run(1);
    for (float expected : c.xAtHalfSeconds) {
      run(5);
      EXPECT_NEAR(crate.transform().localScale().x, expected, 1e-4);
    }
    EXPECT_EQ(crate.transform().localScale().y, 1);
    eng::destroy(world, crate);
    run(1);
  }
}

TEST_F(TweenTest, FadeReachesEveryFadeableBelowAndStartsFromTheAlphaAtTheEndOfItsDelay) {
  eng::GameObject& page = eng::createObject(world, "page");
  auto& own = page.addComponent<FakeImage>(1.0f);
  eng::GameObject& label = eng::createObject(world, "label", &page.transform());
  auto& child = label.addComponent<FakeImage>(0.5f);
  eng::GameObject& hidden = eng::createObject(world, "hidden", &label.transform());
  // Being inactive does not keep an object below the page out of the fade. Only the object the
  // tween was started on has to be active for it to advance.
  hidden.setActive(false);
  auto& inactive = hidden.addComponent<FakeImage>(1.0f);

  eng::tween::fadeTo(
      page, Options().set("alpha", 0).set("time", 1).set("delay", 0.5f).set("easetype", "linear"));
  run(3);
  own.setAlpha(0.8f);  // changed during the delay: the fade starts from here
  run(8);              // 0.5 s into the fade
  // Half of the fade is done, so each alpha is half of its own starting value: 0.8 gives 0.4, 0.5
  // gives 0.25 and 1 gives 0.5. Had the start been read before the delay, this one would be 0.5.
  EXPECT_NEAR(own.alpha(), 0.4f, 1e-4);
  EXPECT_NEAR(child.alpha(), 0.25f, 1e-4);
  EXPECT_NEAR(inactive.alpha(), 0.5f, 1e-4);
  run(5);
  EXPECT_EQ(own.alpha(), 0);
  EXPECT_EQ(child.alpha(), 0);
}

TEST_F(TweenTest, ScorePopupFlightShowsAtOnceThenFadesAndFlies) {
  // The pop-up marker's three tweens, started together.
  eng::GameObject& marker = eng::createObject(world, "marker");
  // Starts invisible, so an alpha of 1 after one frame can only come from the fade with time 0.
  auto& image = marker.addComponent<FakeImage>(0.0f);
  eng::tween::fadeTo(
      marker, Options().set("alpha", 1).set("time", 0).set("delay", 0).set("easetype", "linear"));
  // Waiting out its delay, this fade must neither cancel the one before it nor use the alpha of 0
  // from the moment of the call: it begins at 0.5 s from the 1 then shown.
  eng::tween::fadeTo(
      marker,
      Options().set("alpha", 0).set("time", 0.5f).set("delay", 0.5f).set("easetype", "linear"));
  eng::tween::moveTo(marker, Options()
                                 .set("x", 0.615f)
                                 .set("y", 0.9175f)
                                 .set("time", 1)
                                 .set("islocal", true)
                                 .set("delay", 0.01f)
                                 .set("easetype", 13));
  run(1);
  EXPECT_EQ(image.alpha(), 1);
  run(7);  // 0.7 s
  // 0.2 s of the 0.5 s fade have passed, so 0.4 of the alpha is gone.
  EXPECT_NEAR(image.alpha(), 0.6f, 1e-4);
  run(4);  // 1.1 s: the move ended at 1.01 s
  EXPECT_EQ(image.alpha(), 0);
  EXPECT_NEAR(marker.transform().localPosition().x, 0.615f, 1e-6);
  EXPECT_NEAR(marker.transform().localPosition().y, 0.9175f, 1e-6);
  EXPECT_EQ(eng::tween::count(marker), 0u);
}

TEST_F(TweenTest, FadeFromShowsTheFromAlphaAndReturnsToEachOwnAlpha) {
  eng::GameObject& page = eng::createObject(world, "page");
  auto& a = page.addComponent<FakeImage>(1.0f);
  auto& b = eng::createObject(world, "b", &page.transform()).addComponent<FakeImage>(0.6f);
  // Both images jump to 0, yet each keeps its own way back: at 0.2 s of 0.4 s they are at half of
  // 1 and half of 0.6.
  eng::tween::fadeFrom(page, Options().set("alpha", 0).set("time", 0.4f).set("easetype", 21));
  EXPECT_EQ(a.alpha(), 0);
  EXPECT_EQ(b.alpha(), 0);
  run(3);
  EXPECT_NEAR(a.alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(b.alpha(), 0.3f, 1e-4);
  run(3);
  EXPECT_EQ(a.alpha(), 1);
  EXPECT_FLOAT_EQ(b.alpha(), 0.6f);
}

TEST_F(TweenTest, ValueToCallsTheNamedMethodEachFrameOnItsTarget) {
  eng::GameObject& menu = eng::createObject(world, "menu");
  eng::GameObject& shutter = eng::createObject(world, "shutter");
  Listener& listener = shutter.addComponent<Listener>();
  // The values belong to a tween on the menu, which has no Listener; onupdatetarget sends the
  // calls to the shutter instead.
  eng::tween::valueTo(menu, Options()
                                .set("from", 0)
                                .set("to", 1)
                                .set("time", 0.5f)
                                .set("onupdatetarget", shutter)
                                .set("onupdate", "OnNumber")
                                .set("easetype", "linear"));
  run(8);
  // Six calls from eight frames: the first step sends the from value, five steps of 0.1 s follow,
  // and nothing is sent once the end value has gone out.
  const std::vector<float> expected = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
  ASSERT_EQ(listener.numbers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(listener.numbers[i], expected[i], 1e-5) << i;
  }
}

TEST_F(TweenTest, ValueToPassesVectorsAndSeveralMayFeedOneMethod) {
  eng::GameObject& menu = eng::createObject(world, "menu");
  Listener& listener = menu.addComponent<Listener>();
  // Without onupdatetarget the method is looked up on the object the tween was started on.
  eng::tween::valueTo(menu, Options()
                                .set("from", vec3(0))
                                .set("to", vec3(2, 4, 6))
                                .set("time", 0.2f)
                                .set("onupdate", "OnVector")
                                .set("easetype", 21));
  // A closing and an opening wipe at once: both keep sending their own value.
  eng::tween::valueTo(menu, Options()
                                .set("from", 0)
                                .set("to", 1)
                                .set("time", 0.2f)
                                .set("onupdate", "OnNumber")
                                .set("easetype", 21));
  // Nothing is sent during the delay. It runs out at frame 2, where this tween sends its from
  // value of 1, after the 0.5 of the tween started before it.
  eng::tween::valueTo(menu, Options()
                                .set("from", 1)
                                .set("to", 0)
                                .set("time", 0.2f)
                                .set("delay", 0.1f)
                                .set("onupdate", "OnNumber")
                                .set("easetype", 21));
  run(5);
  // 0.2 s is two steps, and the first frame adds the from value: three calls, the middle one
  // halfway with y at 2.
  ASSERT_EQ(listener.vectors.size(), 3u);
  EXPECT_NEAR(listener.vectors[1].y, 2, 1e-5);
  EXPECT_EQ(listener.vectors[2], vec3(2, 4, 6));
  // Frame by frame: 0 | 0.5, 1 | 1, 0.5 | 0 (the closing wipe has ended).
  const std::vector<float> expected = {0, 0.5f, 1, 1, 0.5f, 0};
  ASSERT_EQ(listener.numbers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(listener.numbers[i], expected[i], 1e-5) << i;
  }
}

TEST_F(TweenTest, OnCompleteIsCalledOnceOnTheTargetWhenTheTweenEnds) {
  eng::GameObject& camera = eng::createObject(world, "camera");
  Listener& own = camera.addComponent<Listener>();
  eng::GameObject& director = eng::createObject(world, "director");
  Listener& other = director.addComponent<Listener>();
  eng::tween::moveTo(
      camera,
      Options().set("position", vec3(0, 0, 10)).set("time", 0.3f).set("oncomplete", "Done"));
  eng::tween::scaleTo(camera, Options()
                                  .set("scale", vec3(2))
                                  .set("time", 0.5f)
                                  .set("oncomplete", "Done")
                                  .set("oncompletetarget", director));
  // Runs on well after both tweens have ended, so a second call of Done would show. The move of
  // 0.3 s ends in frame 4 and the scale of 0.5 s in frame 6.
  run(10);
  EXPECT_EQ(own.calls, (std::vector<std::string>{"Done@4"}));
  EXPECT_EQ(other.calls, (std::vector<std::string>{"Done@6"}));
}

TEST_F(TweenTest, CompletionLetsARoutineWaitForTheTween) {
  class Sequence : public eng::Behaviour {
   public:
    std::vector<std::string> steps;
    eng::Routine Run() {
      steps.push_back("start");
      co_await eng::waitFor(
          eng::tween::moveTo(gameObject(), Options().set("x", 1).set("time", 0.2f)).completion());
      steps.push_back("moved@" + std::to_string(eng::time().frameCount()));
    }
  };
  Sequence& sequence = eng::createObject(world, "s").addComponent<Sequence>();
  // The routine gets as far as its wait before a frame has run, so the tween takes its first step
  // in frame 1 and its 0.2 s are over in frame 3.
  sequence.startRoutine(sequence.Run());
  run(5);
  // Started before frame 1, ended in frame 3's tween step; the routine sees it in frame 4.
  EXPECT_EQ(sequence.steps, (std::vector<std::string>{"start", "moved@4"}));
}

// what both selects the call to make and begins the expected log text, so it must be spelled
// exactly like the function.
struct BadOptions {
  const char* what;
  Options options;
  const char* option;  // the option the error must name
};

TEST_F(TweenTest, WrongOptionTypeIsLoggedAndStartsNoTween) {
  const vec3 somewhere(1, 2, 3);
  // Each case has a single mistake: a value of the wrong type, an unknown name, an index out of
  // range or a needed option left out. The rest of its options are good, so the error can only be
  // about the one named. A new "what" also needs a branch in the loop below.
  const std::vector<BadOptions> cases = {
      {"moveTo", Options().set("position", somewhere).set("time", "fast"), "'time'"},
      {"moveTo", Options().set("position", 1.0f), "'position'"},
      {"moveFrom", Options().set("y", 1).set("islocal", 1), "'islocal'"},
      {"moveTo", Options().set("x", "left"), "'x'"},
      {"moveTo", Options().set("position", somewhere).set("delay", somewhere), "'delay'"},
      {"moveTo", Options().set("position", somewhere).set("easetype", true), "'easetype'"},
      {"moveTo", Options().set("position", somewhere).set("easetype", "easeOutWobble"),
       "'easetype'"},
      {"moveTo", Options().set("position", somewhere).set("easetype", 40), "'easetype'"},
      {"moveTo", Options().set("position", somewhere).set("looptype", "bounce"), "'looptype'"},
      {"moveTo", Options().set("position", somewhere).set("oncomplete", 3), "'oncomplete'"},
      {"moveTo", Options().set("time", 1), "'position'"},
      {"scaleFrom", Options().set("scale", 0.5f), "'scale'"},
      {"fadeTo", Options().set("alpha", somewhere), "'alpha'"},
      {"valueTo", Options().set("from", 0).set("to", somewhere).set("onupdate", "OnNumber"),
       "'to'"},
      {"valueTo", Options().set("from", 0).set("to", 1).set("onupdate", 5), "'onupdate'"},
      {"valueTo",
       Options()
           .set("from", 0)
           .set("to", 1)
           .set("onupdate", "OnNumber")
           .set("onupdatetarget", "shutter"),
       "'onupdatetarget'"},
      {"valueTo", Options().set("to", 1).set("onupdate", "OnNumber"), "'from'"},
  };
  eng::GameObject& target = eng::createObject(world, "target");
  // The image and the Listener give fadeTo and valueTo something to work on, so those calls cannot
  // fail merely for want of a target.
  target.addComponent<FakeImage>(1.0f);
  target.addComponent<Listener>();
  for (const BadOptions& c : cases) {
    // Several cases expect the same text, so lines of an earlier case must not be left to satisfy
    // a later one.
    eng::clearLog();
    const std::string what = c.what;
    eng::tween::Tween tween;
    if (what == "moveTo") tween = eng::tween::moveTo(target, c.options);
    if (what == "moveFrom") tween = eng::tween::moveFrom(target, c.options);
    if (what == "scaleFrom") tween = eng::tween::scaleFrom(target, c.options);
    if (what == "fadeTo") tween = eng::tween::fadeTo(target, c.options);
    if (what == "valueTo") tween = eng::tween::valueTo(target, c.options);
    EXPECT_FALSE(tween.started()) << what << " " << c.option;
    EXPECT_TRUE(tween.completion().done());
    // The handle above starts out empty, so it is this line that shows the intended call was made
    // and refused for the right option.
    EXPECT_TRUE(eng::logContains(what + " option " + c.option)) << what << " " << c.option;
    EXPECT_EQ(eng::tween::count(target), 0u) << what << " " << c.option;
  }
  // A tween started by mistake would take its first steps here and show in the checks that follow.
  run(3);
  EXPECT_EQ(target.transform().position(), vec3(0)) << "nothing moved, not even a from tween";
  EXPECT_EQ(target.transform().localScale(), vec3(1));
  EXPECT_TRUE(target.getComponent<Listener>()->numbers.empty());
}

TEST_F(TweenTest, OptionNamesIgnoreCase) {
  eng::GameObject& box = eng::createObject(world, "box");
  eng::tween::moveTo(
      box, Options().set("POSITION", vec3(0, 0, 4)).set("Time", 0.2f).set("EaseType", "LINEAR"));
  // Frame 2 is 0.1 s of 0.2 s, halfway to 4. The value "LINEAR" is matched regardless of case too,
  // not just the option names.
  run(2);
  EXPECT_NEAR(box.transform().position().z, 2, 1e-4);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweens) {
  eng::GameObject& box = eng::createObject(world, "box");
  eng::tween::moveTo(box, Options().set("x", 10).set("time", 1).set("easetype", "linear"));
  run(3);
  EXPECT_NEAR(box.transform().position().x, 2, 1e-4);
  eng::timeOf(world).setScale(0);
  run(10);
  EXPECT_NEAR(box.transform().position().x, 2, 1e-4);
  EXPECT_EQ(eng::tween::count(box), 1u);
  eng::timeOf(world).setScale(1);
  // The tween goes on from where it froze, without another step that counts no time: one frame
  // adds 0.1 s and takes x from 2 to 3.
  run(1);
  EXPECT_NEAR(box.transform().position().x, 3, 1e-4);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
  eng::GameObject& box = eng::createObject(world, "box");
  // The listener is a separate object that outlives the box, so an empty call list means that no
  // completion was sent, not that its receiver was gone.
  Listener& listener = eng::createObject(world, "listener").addComponent<Listener>();
  const auto tween = eng::tween::moveTo(box, Options()
                                                 .set("x", 10)
                                                 .set("time", 1)
                                                 .set("oncomplete", "Done")
                                                 .set("oncompletetarget", listener.gameObject()));
  run(3);
  eng::destroy(world, box);
  // Runs past the moment the 1 s move would have ended, when a late call of Done would arrive.
  run(20);
  EXPECT_FALSE(tween.isRunning());
  EXPECT_TRUE(tween.completion().done());
  EXPECT_TRUE(listener.calls.empty());
  for (const auto& line : eng::logLines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(TweenTest, StopEndsEveryTweenOfOneObjectWhereItStands) {
  eng::GameObject& a = eng::createObject(world, "a");
  eng::GameObject& b = eng::createObject(world, "b");
  eng::tween::moveTo(a, Options().set("x", 10).set("time", 1).set("easetype", "linear"));
  // Still in its delay when stop is called; it counts as a tween of the object and has to be ended
  // like the moving one.
  eng::tween::scaleTo(a, Options().set("x", 3).set("time", 1).set("delay", 5));
  eng::tween::moveTo(b, Options().set("x", 10).set("time", 1).set("easetype", "linear"));
  EXPECT_EQ(eng::tween::count(a), 2u);
  run(6);
  eng::tween::stop(a);
  EXPECT_EQ(eng::tween::count(a), 0u);
  // Frame 11 is 1 s in: b, which was not stopped, has arrived at 10, while a stays at the 5 it had
  // reached.
  run(5);
  EXPECT_NEAR(a.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
}

TEST_F(TweenTest, ALaterTweenOfTheSameAxesTakesOver) {
  eng::GameObject& camera = eng::createObject(world, "camera");
  const auto first =
      eng::tween::moveTo(camera, Options().set("x", 10).set("time", 1).set("easetype", 21));
  const auto sideways =
      eng::tween::moveTo(camera, Options().set("y", 4).set("time", 1).set("easetype", 21));
  run(6);  // x 5, y 2
  // The older tween is not ended by this call but by the new one's first step. That comes after
  // the older one's own step in the same frame, so the new start is 6, not 5.
  const auto second =
      eng::tween::moveTo(camera, Options().set("x", 0).set("time", 0.5f).set("easetype", 21));
  run(1);  // frame 7: the first one steps to x 6, then the second takes over from there
  EXPECT_NEAR(camera.transform().position().x, 6, 1e-4);
  EXPECT_FALSE(first.isRunning());
  EXPECT_TRUE(first.completion().done());
  EXPECT_TRUE(sideways.isRunning()) << "a tween of other axes is not in the way";
  // 0.3 s of 0.5 s leaves 0.4 of the way from 6 to 0, which is 2.4.
  run(3);  // 0.3 s into the second
  EXPECT_NEAR(camera.transform().position().x, 2.4f, 1e-4);
  run(5);
  EXPECT_NEAR(camera.transform().position().x, 0, 1e-6);
  EXPECT_NEAR(camera.transform().position().y, 4, 1e-6);
}

TEST_F(TweenTest, TweensOfAnInactiveObjectHold) {
  eng::GameObject& page = eng::createObject(world, "page");
  eng::tween::moveTo(page, Options().set("x", 10).set("time", 1).set("easetype", 21));
  run(3);
  page.setActive(false);
  // These ten frames would be enough to finish the move. They must add nothing, so the single
  // frame after activation brings x from 2 to 3.
  run(10);
  page.setActive(true);
  run(1);
  EXPECT_NEAR(page.transform().position().x, 3, 1e-4);
}

TEST_F(TweenTest, TweenOnEnableStartsWhenEnabledAndStopsWhenDisabled) {
  eng::GameObject& panel = eng::createObject(world, "panel");
  // The last argument adds the component disabled. A "from" tween would otherwise snap the scale
  // to 0 at once.
  auto& component = panel.addComponent<eng::tween::TweenOnEnable>(
      eng::tween::TweenAction::scaleFrom,
      Options().set("scale", vec3(0)).set("time", 1).set("easetype", "linear"), false);
  run(3);
  EXPECT_EQ(panel.transform().localScale(), vec3(1)) << "made disabled: untouched";
  EXPECT_EQ(eng::tween::count(panel), 0u);

  // Enabling starts the tween within the call, so the scale is 0 before a frame has run. Of the
  // five frames that follow, the first counts no time, which leaves 0.4 of the way.
  component.setEnabled(true);
  EXPECT_EQ(panel.transform().localScale(), vec3(0));
  run(5);
  EXPECT_NEAR(panel.transform().localScale().x, 0.4f, 1e-4);
  // Disabling ends the tween but does not restore the scale, which stays at 0.4.
  component.setEnabled(false);
  EXPECT_EQ(eng::tween::count(panel), 0u);
  run(3);
  EXPECT_NEAR(panel.transform().localScale().x, 0.4f, 1e-4);

  // A "from" tween returns to the scale it finds when it starts; without this line the second play
  // would grow back to 0.4 only.
  panel.transform().setLocalScale(vec3(1));
  component.setEnabled(true);  // each enabling plays it again
  EXPECT_EQ(panel.transform().localScale(), vec3(0));
  EXPECT_EQ(eng::tween::count(panel), 1u);
}

TEST_F(TweenTest, UnknownOptionIsAWarningAndTheTweenRuns) {
  eng::GameObject& box = eng::createObject(world, "box");
  // Unlike a known option with a wrong value, an unknown one does not stop the tween. No time is
  // given either, so a tween can start without that option.
  const auto tween = eng::tween::moveTo(box, Options().set("x", 1).set("speed", 3));
  EXPECT_TRUE(tween.isRunning());
  EXPECT_TRUE(eng::logContains("ignores option 'speed'"));
}

}  // namespace
