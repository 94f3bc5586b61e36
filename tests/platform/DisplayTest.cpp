/*
 * Draws simple shapes into headless displays and reads pixels back to check colours, textures,
 * screenshots and the rules for opening and closing. Displays come from a World's services, so
 * each lives with its world, while textures are separate objects that can outlive a display or be
 * drawn on two. The last tests need no display: they cover the error for an unreadable picture and
 * the size and ink of rendered text.
 */
#include "engine/platform/Display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Font.h"
#include "engine/platform/Image.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding but far less
// than the gap between the test colours.
void ExpectColor(Color actual, Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
  EXPECT_NEAR(actual.a, expected.a, 0.02f) << where;
}

// Screen y grows downwards while texture v grows upwards, so the corners at the smaller y get v =
// 1. This keeps a texture upright.
std::vector<ScreenVertex> Square(float x, float y, float size, Color c) {
  return {{{x, y}, c, {0, 1}}, {{x + size, y}, c, {1, 1}}, {{x + size, y + size}, c, {1, 0}}, {{x, y + size}, c, {0, 0}}};
}
// Two triangles that share the diagonal from corner 0 to corner 2.
const std::vector<int> squareIndices = {0, 1, 2, 0, 2, 3};

class DisplayTest : public ::testing::Test {
 protected:
  World world;
  // Must stay below world: members are initialised in the order they are declared, and this one
  // asks world for the service.
  Display& display = world.Service<Display>();
  void SetUp() override { display.Open({true, 64, 48}); }
};

TEST_F(DisplayTest, HeadlessFramesAreDrawnReadBackAndSizeTheScreen) {
  // Opening the display also set the global screen size; nothing in the test sets it directly.
  EXPECT_EQ(Screen::width(), 64);
  EXPECT_EQ(Screen::height(), 48);
  display.Clear({0, 0, 1, 1});
  display.DrawTriangles(nullptr, Square(10, 10, 8, {1, 0, 0, 1}), squareIndices);
  ExpectColor(display.ReadPixel(14, 14), {1, 0, 0, 1}, "inside the square");
  ExpectColor(display.ReadPixel(2, 2), {0, 0, 1, 1}, "outside");
}

TEST_F(DisplayTest, TexturesDrawWithTheirPixelsAndShowEditsAfterApply) {
  Texture texture(2, 2, {0, 1, 0, 1});
  display.Clear(Color::Black());
  display.DrawTriangles(&texture, Square(0, 0, 16, Color::White()), squareIndices);
  ExpectColor(display.ReadPixel(8, 8), {0, 1, 0, 1}, "green texture");

  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture.SetPixel(x, y, {1, 1, 0, 1});
  // The texture has already been drawn once in green. Apply makes the pixels edited since then
  // count for the next draw.
  texture.Apply();
  display.DrawTriangles(&texture, Square(0, 0, 16, Color::White()), squareIndices);
  ExpectColor(display.ReadPixel(8, 8), {1, 1, 0, 1}, "after Apply");
}

TEST_F(DisplayTest, ScreenshotsAreReadablePngsOfTheFrame) {
  display.Clear({1, 1, 1, 1});
  display.DrawTriangles(nullptr, Square(0, 0, 8, {0, 0, 0, 1}), squareIndices);
  const auto file = std::filesystem::temp_directory_path() / "bt-display-test.png";
  display.SaveScreenshot(file);
  const auto picture = ReadImageFile(file);
  // Removed before the assertions, because a failed ASSERT leaves the test at once and would leave
  // the file behind.
  std::filesystem::remove(file);
  ASSERT_EQ(picture->width(), 64);
  ASSERT_EQ(picture->height(), 48);
  // Picture rows count from the bottom and screen rows from the top, so screen row 4 of 48 is
  // picture row 47 - 4 = 43.
  ExpectColor(picture->GetPixel(4, 47 - 4), Color::Black(), "top-left square");
  ExpectColor(picture->GetPixel(40, 20), Color::White(), "background");
}

TEST_F(DisplayTest, AScreenshotIntoAMissingFolderNamesTheFile) {
  try {
    display.SaveScreenshot("/no/such/folder/shot.png");
    FAIL() << "expected a DisplayError";
  } catch (const DisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder/shot.png"), std::string::npos) << e.what();
  }
}

TEST(DisplayOpen, BadSizesAreRefusedAndAClosedDisplayCannotBeRead) {
  World world;
  Display& display = world.Service<Display>();
  // Width and height are each tried with a bad value, zero and negative. A refused Open leaves the
  // display closed.
  EXPECT_THROW(display.Open({true, 0, 100}), DisplayError);
  EXPECT_THROW(display.Open({true, 100, -5}), DisplayError);
  EXPECT_FALSE(display.isOpen());
  display.Clear(Color::White());  // drawing into a closed display does nothing
  EXPECT_THROW((void)display.ReadPixel(0, 0), DisplayError);
}

TEST(DisplayOpen, TexturesSurviveTheirDisplayAndDrawInTheNextOne) {
  // Declared outside the loop so that it outlives the first world and its display. The second
  // round must draw it on a display that has never seen it.
  Texture texture(1, 1, {1, 0, 0, 1});
  for (int round = 0; round < 2; ++round) {
    World world;
    Display& display = world.Service<Display>();
    display.Open({true, 8, 8});
    display.DrawTriangles(&texture, Square(0, 0, 8, Color::White()), squareIndices);
    ExpectColor(display.ReadPixel(4, 4), {1, 0, 0, 1}, "round " + std::to_string(round));
  }
}

TEST(DisplayOpen, ATextureDrawsOnEachOfTwoOpenDisplaysInTurn) {
  Texture texture(1, 1, {1, 0, 0, 1});
  World first;
  Display& a = first.Service<Display>();
  a.Open({true, 8, 8});
  World second;
  Display& b = second.Service<Display>();
  b.Open({true, 8, 8});
  // The second round comes back to the first display after the other has drawn the same texture,
  // so use on one must not spoil it for the other.
  for (int round = 0; round < 2; ++round) {
    for (Display* display : {&a, &b}) {
      display->Clear(Color::Black());
      display->DrawTriangles(&texture, Square(0, 0, 8, Color::White()), squareIndices);
      ExpectColor(display->ReadPixel(4, 4), {1, 0, 0, 1}, (display == &a ? "first, round " : "second, round ") + std::to_string(round));
    }
  }
  // Closing one display must leave the texture usable on the one still open.
  b.Close();
  a.DrawTriangles(&texture, Square(0, 0, 8, Color::White()), squareIndices);
  ExpectColor(a.ReadPixel(4, 4), {1, 0, 0, 1}, "first, after the second closed");
}

TEST(Images, AFileThatIsNotAPictureIsAnAssetErrorNamingIt) {
  const auto file = std::filesystem::temp_directory_path() / "bt-not-a-picture.png";
  { std::ofstream(file) << "hello"; }
  // The stream above was a temporary that closed at the end of its statement, so the text is in
  // the file before it is read.
  try {
    (void)ReadImageFile(file);
    FAIL() << "expected an AssetError";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("bt-not-a-picture.png"), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

TEST(Text, RenderedTextHasInkAndWrapsIntoMoreLines) {
  const auto line = RenderText("Bridge Trades", {24});
  ASSERT_TRUE(line);
  // Counts the pixels that are more than half opaque; each comparison adds 0 or 1.
  int ink = 0;
  for (int y = 0; y < line->height(); ++y)
    for (int x = 0; x < line->width(); ++x) ink += line->GetPixel(x, y).a > 0.5f;
  EXPECT_GT(ink, 50);
  // The third value is the greatest line width. Half the width of the single line forces at least
  // one break, hence at least double the height.
  const auto wrapped = RenderText("Bridge Trades", {24, false, line->width() / 2});
  ASSERT_TRUE(wrapped);
  EXPECT_GE(wrapped->height(), line->height() * 2);
  // Allows one pixel over the limit.
  EXPECT_LE(wrapped->width(), line->width() / 2 + 1);
  EXPECT_EQ(RenderText("", {24}), nullptr);
  EXPECT_GT(RenderText("Bold", {24, true})->width(), RenderText("Bold", {24, false})->width());
}

}  // namespace
}  // namespace engine
