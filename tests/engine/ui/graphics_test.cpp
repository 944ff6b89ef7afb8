// Images, texts and what the UI hands to the renderer and the state dump.

#include <cmath>

#include "engine/core/fadeable.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_queries.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// An out-of-range fill amount is pulled to the nearest end on set, so a reader of fillAmount()
// never sees 1.7 or -0.5 from these cases.
TEST_F(UiTest, FillAmountIsHeldInZeroToOne) {
  ui::Image& bar = eng::createObject(world, "HealthBar").addComponent<ui::Image>();
  // NaN needs its own row because comparisons with it are false, so a clamp built on them alone
  // can let it through. It has to read back as 0.
  const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {-0.5f, 0}, {1.7f, 1},
                                           {0, 0},       {1, 1},     {std::nanf(""), 0}};
  for (const auto& [set, want] : cases) {
    bar.setFillAmount(set);
    EXPECT_FLOAT_EQ(bar.fillAmount(), want) << set;
  }
}

// Well-formed tags split a label into runs with their own colours. If the markup doesn't parse,
// the whole string becomes one run with its tags left in, so a typo is visible on screen rather
// than silently swallowed.
TEST_F(UiTest, ColourTagsBecomeRunsAndUnbalancedTagsShowAsWritten) {
  ui::Text& label = eng::createObject(world, "Mission").addComponent<ui::Text>();
  label.setColor({1, 1, 1, 1});
  label.setText("<color=#FF0000FF>Smash</color> 5 cars");
  auto runs = label.spans();
  // ASSERT rather than EXPECT, because the lines below index the runs and would read past the end
  // if there were fewer.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Smash");
  EXPECT_EQ(runs[0].color, vec4(1, 0, 0, 1));
  EXPECT_EQ(runs[1].text, " 5 cars");
  EXPECT_EQ(label.plainText(), "Smash 5 cars");

  // Three ways to fail: an opening tag with no close, a close with no opening, and a balanced pair
  // whose colour is not valid hex.
  for (const char* broken :
       {"<color=#FF0000FF>Smash", "Smash</color>", "<color=#XYZ>Smash</color>"}) {
    label.setText(broken);
    runs = label.spans();
    ASSERT_EQ(runs.size(), 1u) << broken;
    EXPECT_EQ(runs[0].text, broken);
    EXPECT_EQ(label.plainText(), broken);
  }

  // A fade takes tagged runs along with the rest of the label.
  label.setText("<color=#00FF0080>go</color>!");
  // This replaces the alpha of 1 set through setColor above. The 0.5 given to drawData below is a
  // second factor, so the two fades multiply.
  label.setAlpha(0.5f);
  const UiText draw = label.drawData({0, 0, 100, 40}, 0.5f);
  ASSERT_EQ(draw.spans.size(), 2u);
  // The tag's own alpha 0x80 is 128/255, about 0.502. Times 0.5 and 0.5 it gives about 0.1255
  // against the expected 0.125, which is why the tolerance is wider here than for the next run.
  EXPECT_NEAR(draw.spans[0].color.a, 0.5f * 0.25f, 0.01f);
  // The untagged run takes the label's colour, so it is just 0.5 * 0.5.
  EXPECT_NEAR(draw.spans[1].color.a, 0.25f, 1e-5f);
}

TEST_F(UiTest, ImagesAndTextsAreFadeable) {
  GameObject& panel = eng::createObject(world, "Panel");
  panel.addComponent<ui::Image>();
  eng::createObject(world, "Title", &panel.transform()).addComponent<ui::Text>();
  // The search covers the panel itself as well as its children: one hit is the panel's Image, the
  // other the Title's Text.
  const auto fadeables = panel.getComponentsInChildren<Fadeable>();
  ASSERT_EQ(fadeables.size(), 2u);
  for (Fadeable* f : fadeables) f->setAlpha(0.25f);
  EXPECT_FLOAT_EQ(panel.getComponent<ui::Image>()->alpha(), 0.25f);
}

// Drawing order is a depth-first walk, parent before children and siblings by index, so later
// commands paint over earlier ones. Of the seven objects with graphics, Hidden is dropped for
// being inactive and Unplaced for having no element to give it a rect.
TEST_F(UiTest, DrawListHoldsActiveElementsInHierarchyOrder) {
  ui::Element& back = element("Back", {0, 0}, {0, 0}, {1280, 800});
  back.gameObject().addComponent<ui::Image>().setColor({0, 0, 0, 1});
  ui::Button& play = button("Play", {100, 100}, {200, 100}, &back.gameObject());
  GameObject& labelObject = eng::createObject(world, "Label", &play.transform());
  labelObject.addComponent<ui::Element>();
  labelObject.addComponent<ui::Text>().setText("PLAY");
  eng::createObject(world, "Unplaced", &play.transform()).addComponent<ui::Text>();  // no element
  ui::Element& hidden = element("Hidden", {0, 0}, {0, 0}, {10, 10});
  hidden.gameObject().addComponent<ui::Image>();
  hidden.gameObject().setActive(false);
  ui::Button& off = button("Off", {500, 100});
  off.setInteractable(false);
  // Created last but moved first among the roots' children: sibling order decides.
  ui::Element& first = element("First", {0, 0}, {0, 0}, {5, 5}, &back.gameObject());
  // Green sets this image apart from Back's black one, so the colour alone shows which command
  // came first.
  first.gameObject().addComponent<ui::Image>().setColor({0, 1, 0, 1});
  first.transform().setSiblingIndex(0);
  frame();

  const auto& commands = ui.drawList().commands;
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].image.color, vec4(0, 0, 0, 1));  // Back
  EXPECT_EQ(commands[1].image.color, vec4(0, 1, 0, 1));  // First, now the first child
  EXPECT_EQ(commands[2].image.rect.x, 100);              // Play
  // Checked with ASSERT because the text fields read next only mean something for a command of
  // this kind.
  ASSERT_EQ(commands[3].kind, UiDrawCommand::Kind::Text);
  EXPECT_EQ(commands[3].text.text, "PLAY");
  // Play spans x 100 to 300, so its centre is 200. A left edge at 150 therefore also pins the
  // default element's width at 100.
  EXPECT_EQ(commands[3].text.rect.x, 150);  // a default element, centred in the button
  EXPECT_EQ(commands[4].image.color, buttonTint(ButtonLook::Unusable));  // Off
  EXPECT_EQ(ui.drawList().referenceSize, vec2(1280, 800));
}

TEST_F(UiTest, DrawListShowsButtonLookAndSticksOnTheirElements) {
  ui::Button& fire = button("Fire", {1000, 100}, {100, 100});
  ui::Element& pad = element("MovePad", {0, 0}, {40, 40}, {200, 160});
  Joystick& stick = pad.gameObject().addComponent<Joystick>();
  // This frame has to run before the touches: it lays out the pad and gives the stick the centre
  // and radius that decide which finger it claims.
  frame();
  // The pad covers 40 to 240 across and 40 to 200 up, so its middle is (140, 120). The radius is
  // half the shorter side, 160 / 2.
  EXPECT_EQ(stick.centre, vec2(140, 120));
  EXPECT_EQ(stick.radius, 80);

  input.injectTouch(1, TouchPhase::Began, {1050, 150});
  // 80 units above the centre, exactly the stick's radius, so the vertical axis should read a full
  // 1.
  input.injectTouch(2, TouchPhase::Began, {140, 200});  // the top of the stick
  frame();
  EXPECT_EQ(fire.look(), ButtonLook::Pressed);
  const auto& commands = ui.drawList().commands;
  ASSERT_EQ(commands.size(), 4u);  // the button, then the stick's base, rim and knob
  EXPECT_EQ(commands[0].image.color, buttonTint(ButtonLook::Pressed));
  // y grows upwards on the canvas, so a value below the button's own 100 means lower on the
  // screen.
  EXPECT_LT(commands[0].image.rect.y, 100);  // pressed buttons sink a little
  // Centre x 140 less the radius 80.
  EXPECT_FLOAT_EQ(commands[1].image.rect.x, 60);
  EXPECT_GT(commands[3].image.rect.y, commands[1].image.rect.y + 80);  // knob pushed up
  EXPECT_FLOAT_EQ(input.input().stickAxis("Vertical"), 1);
}

// A button of parts: the face and shine on it take its look, so an unusable one reads as such.
TEST_F(UiTest, AButtonsOwnPartsShareItsLook) {
  // Nothing but the parent link ties the face to the button, so the look must pass down the
  // hierarchy.
  ui::Button& play = button("Play", {100, 100}, {200, 100});
  GameObject& face = eng::createObject(world, "Face", &play.transform());
  face.addComponent<ui::Element>();
  // White leaves a multiplied tint unchanged, so the face can be compared with the button's tint
  // exactly.
  face.addComponent<ui::Image>().setColor({1, 1, 1, 1});
  play.setInteractable(false);
  // A control outside the button: if the tint leaked past Play's own children, this white image
  // would change too.
  ui::Element& apart = element("Apart", {0, 0}, {0, 0}, {5, 5});
  apart.gameObject().addComponent<ui::Image>().setColor({1, 1, 1, 1});
  frame();
  const auto& commands = ui.drawList().commands;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[1].image.color, buttonTint(ButtonLook::Unusable));  // the face
  EXPECT_EQ(commands[2].image.color, vec4(1, 1, 1, 1));                  // not part of it
}

// The dump is wider than the draw list. Title and Health have no element yet are listed, and
// objects faded to nothing stay in with visible false. Only Gone, which is inactive, and NotUi,
// which has no UI component, are left out.
TEST_F(UiTest, DumpListsActiveUiObjects) {
  ui::Element& hud = element("Hud", {0, 0}, {0, 0}, {1280, 800});
  ui::Text& title = eng::createObject(world, "Title", &hud.transform()).addComponent<ui::Text>();
  title.setText("<color=#FFFF00FF>Level 3</color>");
  ui::Image& health =
      eng::createObject(world, "Health", &hud.transform()).addComponent<ui::Image>();
  health.setFilled(true);
  health.setFillAmount(0.4f);
  ui::Button& pause = button("Pause", {0, 0}, {50, 50}, &hud.gameObject());
  pause.setInteractable(false);
  ui::Text& faded = eng::createObject(world, "Faded", &hud.transform()).addComponent<ui::Text>();
  faded.setAlpha(0);
  GameObject& popup = eng::createObject(world, "Popup", &hud.transform());
  popup.addComponent<ui::Image>();
  // Popup's image keeps its own alpha, so the group alone has to make it count as invisible. Faded
  // above covers the other route, a graphic's own alpha of 0.
  popup.addComponent<ui::CanvasGroup>().setAlpha(0);
  GameObject& gone = eng::createObject(world, "Gone", &hud.transform());
  gone.addComponent<ui::Text>();
  gone.setActive(false);
  eng::createObject(world, "NotUi");

  const auto states = ui::uiObjects(world);
  ASSERT_EQ(states.size(), 6u);
  std::vector<std::string> names;
  names.reserve(states.size());
  for (const auto& s : states) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Hud", "Title", "Health", "Pause", "Faded", "Popup"}));
  EXPECT_TRUE(states[0].visible);
  // An object without a Text has no text value at all, which is different from a label holding an
  // empty string.
  EXPECT_FALSE(states[0].text);
  // The dump reports the string as set, tags included, not the plainText() form.
  EXPECT_EQ(states[1].text, "<color=#FFFF00FF>Level 3</color>");
  EXPECT_EQ(states[2].fill, 0.4f);
  EXPECT_FALSE(states[2].interactable);
  EXPECT_EQ(states[3].interactable, false);
  // The fixture's button() adds an image whose fill is never touched here, so it reports as full.
  EXPECT_EQ(states[3].fill, 1.0f);
  EXPECT_FALSE(states[4].visible);
  EXPECT_FALSE(states[5].visible);
}

}  // namespace
}  // namespace eng::test
