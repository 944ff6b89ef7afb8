// Pointer routing: UI before the world, clicks with the button's own object, interactable
// flags, overlapping elements and the scripts' click by name.

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_queries.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// Adds a world handler that writes down each pointer event the UI lets through. An empty
// worldEvents is how the tests show that the UI kept a press, and a filled one that it did not.
class PointerTest : public UiTest {
 protected:
  PointerTest() {
    ui.setWorldPointerHandler([this](const ui::WorldPointer& p) {
      // Indexed by the numeric value of the phase, so the order of these words must match the
      // order of the enumerators.
      static const char* kPhase[] = {"down", "drag", "up"};
      worldEvents.push_back(std::string(kPhase[static_cast<int>(p.phase)]) + ":" +
                            std::to_string(p.pointerId));
    });
  }
  // Entries read phase:finger, such as "down:4". They pile up over a test, so clear the list
  // before checking a new step.
  std::vector<std::string> worldEvents;
};

// One receiver serves both buttons and tells them apart only by the object it is handed. That must
// be the button's object, not the label under the finger, or the second entry would read "Label".
TEST_F(PointerTest, ClickPassesTheButtonsOwnObjectToItsHandler) {
  PageController& menu = eng::createObject(world, "Menu").addComponent<PageController>();
  ui::Button& play = button("MenuPlay", {100, 100});
  ui::Button& store = button("Store_btn", {400, 100});
  play.bindClick(menu, &PageController::BUttonClick);
  store.bindClick(menu, &PageController::BUttonClick);
  // A label on the button does not stop the press reaching it.
  eng::createObject(world, "Label", &store.transform())
      .addComponent<ui::Element>()
      .gameObject()
      .addComponent<ui::Text>()
      .setRaycastTarget(true);
  tap({150, 150});
  // Store_btn spans x 400 to 600, so this is its middle, where the label's default element is
  // centred. The press meets the label first.
  tap({500, 150});
  EXPECT_EQ(menu.clicked, (std::vector<std::string>{"MenuPlay", "Store_btn"}));
  EXPECT_TRUE(worldEvents.empty());
}

// Once a button has taken a press, it hears the release wherever the finger lifts. The click
// depends on where that happens.
TEST_F(PointerTest, PressAndReleaseCallbacksAndNoClickWhenReleasedElsewhere) {
  ui::Button& jump = button("Jump", {100, 100});
  std::vector<std::string> calls;
  jump.setOnPress([&](GameObject& b) { calls.push_back("press:" + b.name()); });
  jump.setOnRelease([&](GameObject&) { calls.push_back("release"); });
  jump.setOnClick([&](GameObject&) { calls.push_back("click"); });

  input.injectTouch(3, TouchPhase::Began, {150, 150});
  frame();
  EXPECT_TRUE(jump.isPressed());
  // Well outside the button, which covers 100 to 300 across and 100 to 200 up.
  input.injectTouch(3, TouchPhase::Moved, {700, 500});
  frame();
  input.injectTouch(3, TouchPhase::Ended, {700, 500});
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"press:Jump", "release"}));
  EXPECT_FALSE(jump.isPressed());
  EXPECT_TRUE(worldEvents.empty());  // the press began on UI, so the world never hears of it

  calls.clear();
  input.injectPointer({150, 150}, 0, PointerAction::Down);
  input.injectPointer({150, 150}, 0, PointerAction::Up);
  // Down and up are queued together, and two frames give each its own step. Release is reported
  // before click, an order handlers may rely on.
  frame(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"press:Jump", "release", "click"}));
}

// A disabled button still blocks what lies behind it: the press is used up without a callback, and
// the world handler hears nothing. The button's own flag and a CanvasGroup's flag have the same
// effect.
TEST_F(PointerTest, NonInteractableButtonsTakeThePressButIgnoreIt) {
  ui::Button& locked = button("LevelPlay", {100, 100});
  ui::Button& grouped = button("DinoBuy", {400, 100});
  int clicks = 0;
  for (ui::Button* b : {&locked, &grouped}) b->setOnClick([&](GameObject&) { ++clicks; });
  locked.setInteractable(false);
  grouped.gameObject().addComponent<ui::CanvasGroup>().setInteractable(false);
  tap({150, 150});
  tap({450, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(locked.isPressed());
  EXPECT_TRUE(worldEvents.empty());

  // Switched off between press and release: no click either.
  locked.setInteractable(true);
  input.injectTouch(0, TouchPhase::Began, {150, 150});
  frame();
  // The flag is changed while the finger is down, so checking it only at the press would let this
  // click through.
  locked.setInteractable(false);
  input.injectTouch(0, TouchPhase::Ended, {150, 150});
  frame();
  EXPECT_EQ(clicks, 0);
}

// A press falls through to the world when nothing under it catches rays. Images and buttons catch
// by default, texts do not, and a CanvasGroup with blocksRaycasts off lets presses through its
// image.
TEST_F(PointerTest, WorldHandlerGetsWhatNoElementTakes) {
  button("Pause", {0, 700}, {100, 100});
  ui::Text& caption = element("Caption", {0, 0}, {300, 300}, {400, 100})
                          .gameObject()
                          .addComponent<ui::Text>();  // labels catch no presses by default
  caption.setText("Smash the town");
  ui::Element& panel = element("Panel", {0, 0}, {800, 0}, {480, 300});
  panel.gameObject().addComponent<ui::Image>();
  // Starts at y 400, above the panel's top edge at 300, so the later tap here cannot be caught by
  // the panel instead.
  ui::Element& glass = element("Glass", {0, 0}, {800, 400}, {100, 100});
  glass.gameObject().addComponent<ui::Image>();
  glass.gameObject().addComponent<ui::CanvasGroup>().setBlocksRaycasts(false);

  input.injectTouch(4, TouchPhase::Began, {400, 350});  // over the caption
  frame();
  input.injectTouch(4, TouchPhase::Moved, {420, 350});
  frame();
  frame();  // held still: drags keep coming, as they do for colliders
  input.injectTouch(4, TouchPhase::Ended, {420, 350});
  frame();
  EXPECT_EQ(worldEvents, (std::vector<std::string>{"down:4", "drag:4", "drag:4", "up:4"}));

  worldEvents.clear();
  tap({900, 100});  // the panel's image catches it
  tap({50, 750});   // the button does
  EXPECT_TRUE(worldEvents.empty());
  // A different finger shows that the id is passed on. There is no drag entry, because the up
  // follows the down in the very next frame.
  tap({850, 450}, 1);  // the image under a group that lets presses through
  EXPECT_EQ(worldEvents, (std::vector<std::string>{"down:1", "up:1"}));
}

// Under covers x 100 to 300 and Over 150 to 350, so a tap at 200 hits both and one at 120 only
// Under. Hit testing has to agree with the draw order, where later siblings are painted on top.
TEST_F(PointerTest, LaterSiblingIsOnTop) {
  GameObject& page = element("Page", {0, 0}, {0, 0}, {1280, 800}).gameObject();
  ui::Button& under = button("Under", {100, 100}, {200, 100}, &page);
  ui::Button& over = button("Over", {150, 100}, {200, 100}, &page);
  std::vector<std::string> clicked;
  for (ui::Button* b : {&under, &over}) {
    b->setOnClick([&](GameObject& o) { clicked.push_back(o.name()); });
  }
  tap({200, 150});
  tap({120, 150});
  // As first child, Over is now drawn beneath Under, so the same point must go to the other
  // button.
  over.transform().setSiblingIndex(0);
  tap({200, 150});
  EXPECT_EQ(clicked, (std::vector<std::string>{"Over", "Under", "Under"}));
  EXPECT_EQ(ui.hitTest({200, 150}), under.gameObject().getComponent<ui::Element>());
}

// The stick claims its fingers before the UI sees them, even with a button covering the same spot.
TEST_F(PointerTest, StickFingerNeverReachesUiOrWorld) {
  ui::Button& under = button("UnderStick", {0, 0}, {400, 400});
  int clicks = 0;
  under.setOnClick([&](GameObject&) { ++clicks; });
  Joystick& stick = eng::createObject(world, "Stick").addComponent<Joystick>();
  // This stick has no element to take its circle from, so the test sets the centre and radius by
  // hand.
  stick.centre = {200, 200};
  stick.radius = 100;
  tap({200, 200});
  EXPECT_EQ(clicks, 0);
  // 150 right and 150 up from the centre is about 212 away, beyond the radius of 100 but still on
  // the 400-unit button.
  tap({350, 350});
  EXPECT_EQ(clicks, 1);
  stick.gameObject().setActive(false);
  eng::createObject(world, "Floor");
  under.gameObject().setActive(false);
  tap({200, 200});
  // The list was never cleared, so holding only this last tap also proves that the first two did
  // not reach the world.
  EXPECT_EQ(worldEvents, (std::vector<std::string>{"down:0", "up:0"}));
}

// All five buttons share a name and a place, so the tags are what tell them apart. The first three
// each fail one condition (active, interactable, enabled), and of the two that qualify the earlier
// one wins.
TEST_F(PointerTest, ClickByNameTakesTheFirstActiveInteractableButton) {
  std::vector<std::string> clicked;
  const auto make = [&](const char* tag) {
    ui::Button& b = button("Back_btn", {0, 0});
    b.gameObject().setTag(tag);
    b.setOnClick([&](GameObject& o) { clicked.push_back(o.tag()); });
    return &b;
  };
  make("inactive")->gameObject().setActive(false);
  make("locked")->setInteractable(false);
  make("disabled")->setEnabled(false);
  make("live");
  make("second");
  EXPECT_TRUE(ui::clickButton(world, "Back_btn"));
  EXPECT_EQ(clicked, (std::vector<std::string>{"live"}));
  EXPECT_FALSE(ui::clickButton(world, "NoSuchButton"));

  // A handler that throws is logged and does not stop the next click.
  ui::Button& broken = button("Broken", {0, 0});
  broken.setOnClick([](GameObject&) { throw MissingReference("Shuuter is missing"); });
  // True means a button was found and clicked, not that its handler succeeded. The exception stops
  // at the click and shows up only in the log.
  EXPECT_TRUE(ui::clickButton(world, "Broken"));
  EXPECT_TRUE(logContains("Shuuter is missing"));
}

// The button outlives the object it was bound to, so the binding must notice that its receiver is
// gone instead of calling into it. The log entry names the button and the event, which points to
// the broken binding.
TEST_F(PointerTest, BoundReceiverThatIsGoneIsLoggedNotCrashed) {
  PageController& menu = eng::createObject(world, "Menu").addComponent<PageController>();
  ui::Button& play = button("MenuPlay", {100, 100});
  play.bindClick(menu, &PageController::BUttonClick);
  eng::destroy(world, menu.gameObject());
  frame();
  EXPECT_TRUE(ui::clickButton(world, "MenuPlay"));
  EXPECT_TRUE(logContains("MenuPlay click"));
}

}  // namespace
}  // namespace eng::test
