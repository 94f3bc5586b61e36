/*
 * Checks where UI rects land on a 400 x 300 screen, given their anchors, pivots, parents, canvas
 * scale, layout groups and safe area. The tests build objects under the fixture's canvas, change a
 * transform or a component, and then ask ScreenRectOf for the resulting rect, whose x and y are
 * its lower left corner. Outside the safe area test the world is not stepped, so a rect has to be
 * up to date as soon as it is asked for, even right after a sibling moves or a group is switched
 * off.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"

namespace engine::testing {
namespace {

// The four checks are non-fatal, so one run shows the whole difference between two rects. The
// tolerance absorbs float rounding from rotations and scales, and `where` tells which step of a
// longer test failed.
void ExpectRect(Rect actual, Rect expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << where;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << where;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << where;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << where;
}

using LayoutTest = UITest;

TEST_F(LayoutTest, AnchorsPivotsAndOffsetsPlaceARectInsideItsParent) {
  struct Case {
    const char* name;
    RectLayout layout;
    Rect expected;  // in a 400 x 300 canvas
  };
  // The size is added to the span of the anchors. In "stretched with margins" the span is the
  // whole 400 x 300 canvas, so {-20, -40} gives 380 x 260, and the centred pivot leaves 10 at the
  // left and 20 at the bottom.
  const Case cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, {150, 125, 100, 50}},
      {"moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {20, -10}}, {170, 115, 100, 50}},
      {"top-left corner, pivot top-left", {{0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -10}}, {10, 250, 80, 40}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}}, {10, 20, 380, 260}},
      {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}}, {0, 5, 400, 30}},
      {"right half, pivot right", {{0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}}, {200, 0, 200, 300}},
  };
  for (const Case& c : cases) {
    GameObject& go = Ui(c.name, {}, {});
    go.transform.rect = c.layout;
    ExpectRect(ScreenRectOf(go).value(), c.expected, c.name);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsScaleAndRotationAroundThePivot) {
  GameObject& parent = Ui("Parent", {0, 0}, {100, 100});
  GameObject& child = Ui("Child", {25, 0}, {10, 10}, &parent);
  parent.transform.localScale = {2, 2, 1};
  // The parent's centre is at (200, 150). Doubling turns the child's offset of 25 into 50 and its
  // size into 20, so its centre is at (250, 150) and its corner at (240, 140).
  ExpectRect(ScreenRectOf(child).value(), {240, 140, 20, 20}, "scaled around the parent's centre");
  parent.transform.localScale = {1, 1, 1};
  parent.transform.SetLocalEulerAngles({0, 0, 90});
  // A quarter turn takes the offset (25, 0) to (0, 25), which puts the child's centre at (200,
  // 175).
  ExpectRect(ScreenRectOf(child).value(), {195, 170, 10, 10}, "turned a quarter to the left");
  parent.transform.SetLocalEulerAngles({0, 0, 0});
  parent.transform.localPosition = {-50, 30, 0};  // an offset on top of the layout
  ExpectRect(ScreenRectOf(child).value(), {170, 175, 10, 10}, "moved by localPosition");
  EXPECT_FALSE(ScreenRectOf(world.CreateObject("Loose")).has_value()) << "no canvas above it";
}

TEST_F(LayoutTest, TheScalerFitsWideAndSquarerScreensAroundTheReferenceResolution) {
  struct Case {
    float screenW, screenH, match, expectedScale;
  };
  CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1280, 720};
  // Match 0 takes the width ratio and 1 the height ratio; between them the ratios blend
  // geometrically. For 1024 x 768 they are 0.8 and 1.0667, so 0.5 gives the square root of their
  // product, about 0.924.
  for (const Case& c : {Case{1280, 720, 0.5f, 1}, Case{1920, 1080, 0.5f, 1.5f}, Case{1024, 768, 0, 0.8f},
                        Case{1024, 768, 1, 768.0f / 720}, Case{1024, 768, 0.5f, std::sqrt(0.8f * 768.0f / 720)},
                        Case{2560, 720, 0.5f, std::sqrt(2.0f)}}) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor({c.screenW, c.screenH}), c.expectedScale, 1e-4f) << c.screenW << "x" << c.screenH;
  }
  // On the 400 x 300 (4:3) screen the canvas keeps the screen's shape, in reference units.
  scaler.matchWidthOrHeight = 0.5f;
  const float scale = canvas->scaleFactor();
  // Here the ratios are 400 / 1280 = 0.3125 and 300 / 720 = 0.4167, so the scale is about 0.361
  // and the canvas about 1108.5 units wide.
  EXPECT_NEAR(canvas->size().x / canvas->size().y, 4.0f / 3, 1e-4f);
  EXPECT_NEAR(canvas->size().x * scale, 400, 1e-3f);
  GameObject& centred = Ui("Centred", {0, 0}, {100, 100});
  const Rect onScreen = ScreenRectOf(centred).value();
  EXPECT_NEAR(onScreen.width, 100 * scale, 1e-3f);
  EXPECT_NEAR(onScreen.Center().x, 200, 1e-3f);
}

TEST_F(LayoutTest, LayoutGroupsPlaceActiveChildrenInSiblingOrderUntilSwitchedOff) {
  GameObject& column = Ui("Column", {0, 0}, {200, 300});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.spacing = 10;
  group.padding = {5, 5, 20, 0};
  // Children take the column's width less the side padding, 200 - 5 - 5 = 190, in place of their
  // own 50.
  group.childForceExpandWidth = true;
  GameObject& a = Ui("A", {}, {50, 40}, &column);
  GameObject& b = Ui("B", {}, {50, 60}, &column);
  GameObject& c = Ui("C", {}, {50, 30}, &column);
  b.SetActive(false);
  // The column spans x 100..300, y 0..300; children go down from 20 below its top.
  ExpectRect(ScreenRectOf(a).value(), {105, 240, 190, 40}, "A first");
  // A's lower edge is at 240; 10 of spacing and C's height of 30 lead down to 200. An inactive
  // child takes neither height nor spacing.
  ExpectRect(ScreenRectOf(c).value(), {105, 200, 190, 30}, "C next, B being inactive");
  c.transform.SetSiblingIndex(0);
  ExpectRect(ScreenRectOf(c).value(), {105, 250, 190, 30}, "C moved first");
  ExpectRect(ScreenRectOf(a).value(), {105, 200, 190, 40}, "A after C");
  group.SetEnabled(false);
  a.transform.rect->anchoredPosition = {0, 0};
  a.transform.rect->anchorMin = a.transform.rect->anchorMax = {0.5f, 0.5f};
  // The width of 190 that the group gave A stays after the group is off. Centred on (200, 150),
  // the rect starts at (105, 130).
  ExpectRect(ScreenRectOf(a).value(), {105, 130, 190, 40}, "switched off: A keeps what it is given");

  GameObject& row = Ui("Row", {0, 0}, {300, 100});
  auto& rowGroup = row.AddComponent<HorizontalLayoutGroup>();
  rowGroup.spacing = 20;
  rowGroup.childAlignment = TextAnchor::MiddleCenter;
  GameObject& left = Ui("Left", {}, {40, 20}, &row);
  GameObject& right = Ui("Right", {}, {60, 40}, &row);
  // 40 + 20 + 60 = 120 wide, centred in 300: starting at 50 + 90.
  ExpectRect(ScreenRectOf(left).value(), {140, 140, 40, 20}, "left, centred across");
  // Left ends at 180 and the spacing adds 20, hence 200. Across the row, a height of 40 centred on
  // 150 starts at 130.
  ExpectRect(ScreenRectOf(right).value(), {200, 130, 60, 40}, "right");
}

TEST_F(LayoutTest, ASafeAreaObjectKeepsItsRectClearOfTheNotch) {
  GameObject& safe = Ui("Safe", {}, {});
  safe.AddComponent<SafeArea>();
  // The safe area is set on the Screen class and not on the world, which is why the fixture's
  // constructor resets it before a test. Before `::` the name means that class, although the
  // fixture has a function called Screen too.
  Screen::SetSafeArea({40, 0, 360, 280});
  Step(2);
  ExpectRect(ScreenRectOf(safe).value(), {40, 0, 360, 280}, "inside the safe area");
  // An empty rect stands for no restriction, so the object gets the full screen back.
  Screen::SetSafeArea({});
  Step();
  ExpectRect(ScreenRectOf(safe).value(), {0, 0, 400, 300}, "whole screen again");
}

}  // namespace
}  // namespace engine::testing
