// Anchors, pivots, sizes, parents and scale on the reference canvas and on a scaled screen.

#include "ui_fixture.h"

namespace eng::test {
namespace {

void expectRect(const UiRect& got, const UiRect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.width, want.width, 0.01f) << what;
  EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

struct LayoutCase {
  const char* name;
  vec2 anchorMin, anchorMax, pivot, position, size;
  UiRect want;
};

TEST_F(UiTest, ElementsLayOutOnTheReferenceCanvas) {
  const LayoutCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {540, 350, 200, 100}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 740, 100, 50}},
      {"pivot apart from anchor",
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 0},
       {0, -100},
       {300, 60},
       {490, 700, 300, 60}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {10, 10, 1260, 780}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 720, 1280, 80}},
  };
  std::vector<ui::Element*> elements;
  for (const LayoutCase& c : cases) {
    ui::Element& e = eng::createObject(world, c.name).addComponent<ui::Element>();
    e.setAnchors(c.anchorMin, c.anchorMax);
    e.setPivot(c.pivot);
    e.setAnchoredPosition(c.position);
    e.setSize(c.size);
    elements.push_back(&e);
  }
  ui::Element& fractions = eng::createObject(world, "fractions").addComponent<ui::Element>();
  fractions.placeInFractions({0.25f, 0.5f}, {0.75f, 1});
  ui.layout(world);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    expectRect(elements[i]->rect(), cases[i].want, cases[i].name);
  }
  expectRect(fractions.rect(), {320, 400, 640, 400}, "fractions");
}

TEST_F(UiTest, ChildrenLayOutInTheirParentAndFollowItsScale) {
  ui::Element& panel = element("Panel", {0, 0}, {100, 100}, {400, 200});
  // Top-right corner of the panel, 10 in from each edge; a plain object in between is skipped.
  GameObject& group = eng::createObject(world, "Group", &panel.transform());
  ui::Element& badge = element("Badge", {1, 1}, {-10, -10}, {50, 50}, &group);
  ui::Element& fill =
      eng::createObject(world, "Fill", &panel.transform()).addComponent<ui::Element>();
  fill.placeInFractions({0, 0}, {0.5f, 1});
  ui.layout(world);
  expectRect(badge.rect(), {440, 240, 50, 50}, "badge");
  expectRect(fill.rect(), {100, 100, 200, 200}, "fill");

  // Scale 2 about the panel's pivot (its bottom-left corner) takes the children along.
  panel.transform().setLocalScale({2, 2, 1});
  ui.layout(world);
  expectRect(panel.rect(), {100, 100, 800, 400}, "scaled panel");
  expectRect(badge.rect(), {780, 380, 100, 100}, "scaled badge");
  expectRect(fill.rect(), {100, 100, 400, 400}, "scaled fill");

  // The anchored position is the object's local position, so a local move tween moves UI.
  panel.transform().setLocalScale({1, 1, 1});
  panel.transform().setLocalPosition({0, 50, 0});
  ui.layout(world);
  expectRect(badge.rect(), {340, 190, 50, 50}, "moved badge");
}

TEST_F(UiTest, ScaledScreenKeepsFractionsAndMapsPointersToTheCanvas) {
  ui.setScreenSize({1280, 720});
  const CanvasScale canvas = ui.canvas();
  EXPECT_NEAR(canvas.pixelsPerUnit, std::sqrt(0.9f), 1e-4f);
  EXPECT_NEAR(canvas.size.x * canvas.pixelsPerUnit, 1280, 0.01f);
  EXPECT_NEAR(canvas.size.y * canvas.pixelsPerUnit, 720, 0.01f);
  frame();  // the input step hands the new scale to the input
  EXPECT_FLOAT_EQ(input.input().canvasScale(), canvas.pixelsPerUnit);

  ui::Element& right = element("RightHalf", {0, 0}, {0, 0}, {0, 0});
  right.placeInFractions({0.5f, 0}, {1, 1});
  ui::Button& corner = button("Corner", {0, 0}, {100, 100});
  right.gameObject().addComponent<ui::Image>();
  ui.layout(world);
  expectRect(right.rect(), {canvas.size.x / 2, 0, canvas.size.x / 2, canvas.size.y}, "half");

  int clicks = 0;
  corner.setOnClick([&](GameObject&) { ++clicks; });
  tap({98, 98});  // canvas (103.3, 103.3): just outside the 100-unit button
  EXPECT_EQ(clicks, 0);
  tap({90, 90});  // canvas (94.9, 94.9)
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
