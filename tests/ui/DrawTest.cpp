// What canvases put on the screen, read back from the headless display.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"

namespace engine::testing {
namespace {

using DrawTest = UITest;
// Black is what a pixel reads where no graphic has been drawn.
const Color red{1, 0, 0, 1}, black = Color::Black();

TEST_F(DrawTest, FilledImagesCoverOnlyTheirShareFromTheOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Vector2 covered, uncovered;  // points relative to the image's centre
  };
  Image& image = Box("Fill", {0, 0}, {100, 100}, nullptr, red);
  image.type = ImageType::Filled;
  // The image spans -50 to 50 on both axes, with y pointing up. Horizontal 0.5 from origin 0
  // covers x from -50 to 0, and vertical 0.3 covers y from -50 to -20; origin 1 starts at the
  // opposite edge. The radial cases sweep clockwise: a quarter turn from the bottom fills the
  // lower left, and half of Radial90, pivoting on the lower left corner, fills the part above the
  // diagonal.
  for (const Case& c : {Case{FillMethod::Horizontal, 0, 0.5f, {-25, 0}, {25, 0}}, Case{FillMethod::Horizontal, 1, 0.5f, {25, 0}, {-25, 0}},
                        Case{FillMethod::Vertical, 0, 0.3f, {0, -40}, {0, 10}}, Case{FillMethod::Vertical, 1, 0.3f, {0, 40}, {0, -10}},
                        Case{FillMethod::Radial360, 0, 0.25f, {-25, -25}, {25, -25}},
                        Case{FillMethod::Radial90, 0, 0.5f, {-10, 40}, {40, -10}},
                        Case{FillMethod::Radial180, 0, 0.5f, {-30, 10}, {30, 10}}}) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    Step();
    const auto label = "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin);
    EXPECT_TRUE(Near(PixelAt(Screen(c.covered)), red)) << label;
    EXPECT_TRUE(Near(PixelAt(Screen(c.uncovered)), black)) << label;
  }
}

// Red spans x from -50 to 50 and blue from 0 to 50. So x = 25 shows which sibling was drawn last,
// while x = -25 shows red alone.
TEST_F(DrawTest, GroupAlphaFadesAndLaterSiblingsDrawOnTop) {
  Image& under = Box("Under", {0, 0}, {100, 100}, nullptr, red);
  Image& over = Box("Over", {25, 0}, {50, 100}, nullptr, {0, 0, 1, 1});
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), red));
  EXPECT_TRUE(Near(PixelAt(Screen({25, 0})), {0, 0, 1, 1}));
  over.transform().SetAsFirstSibling();
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({25, 0})), red)) << "now drawn first";
  // The group sits on the red image alone, so the point at -25 blends half of red with the black
  // behind it. The wider tolerance leaves room for rounding in the blend.
  under.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), {0.5f, 0, 0, 1}, 0.05f)) << "half faded over black";
  canvas->SetEnabled(false);
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), black)) << "a disabled canvas draws nothing";
}

TEST_F(DrawTest, TextInksInsideItsRectAtItsAlignment) {
  Text& text = Ui("Label", {0, 0}, {300, 100}).AddComponent<Text>();
  text.text = "WWWW";
  text.fontSize = 40;
  text.alignment = TextAnchor::UpperLeft;
  Step();
  // Counts bright points on a grid with a spacing of 2, upper bounds excluded. The label spans x
  // from -150 to 150 and y from -50 to 50, so the ranges below pick out its corners without
  // depending on exact glyph shapes.
  auto inkIn = [&](float x0, float x1, float y0, float y1) {
    int ink = 0;
    for (float y = y0; y < y1; y += 2)
      for (float x = x0; x < x1; x += 2) ink += PixelAt(Screen({x, y})).r > 0.5f;
    return ink;
  };
  EXPECT_GT(inkIn(-150, -50, 0, 50), 20) << "upper left";
  EXPECT_EQ(inkIn(60, 150, -50, 50), 0) << "nothing on the right";
  text.alignment = TextAnchor::LowerRight;
  Step();
  EXPECT_EQ(inkIn(-150, -60, 0, 50), 0);
  EXPECT_GT(inkIn(50, 150, -50, 0), 20) << "lower right";
}

TEST_F(DrawTest, RawImagesShowTexturesMadeAtRunTime) {
  auto picture = std::make_shared<Texture>(4, 1);  // green left half, blue right half
  for (int x = 0; x < 4; ++x) picture->SetPixel(x, 0, x < 2 ? Color{0, 1, 0, 1} : Color{0, 0, 1, 1});
  picture->Apply();
  RawImage& raw = Ui("Raw", {0, 0}, {100, 50}).AddComponent<RawImage>();
  raw.SetTexture(picture);
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(PixelAt(Screen({25, 0})), {0, 0, 1, 1}));
  // The rectangle is x, y, width and height in shares of the picture. Starting at 0.5 with a width
  // of 0.5 stretches the blue half over the whole image, so the left point turns from green to
  // blue.
  raw.uvRect = {0.5f, 0, 0.5f, 1};
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), {0, 0, 1, 1})) << "only the right half of the picture";
}

TEST_F(DrawTest, UISpritesFillFromTheOtherSideWhenInverted) {
  UISprite& sprite = Ui("Sprite", {0, 0}, {100, 100}).AddComponent<UISprite>();
  sprite.color = red;
  sprite.fillAmount = 0.5f;
  // Alpha is clamped to 1, which also keeps the sprite fully opaque for the pixel checks.
  sprite.SetAlpha(2);
  EXPECT_EQ(sprite.alpha(), 1);
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), red));
  // The amount stays at one half, but the covered half moves from the left to the right.
  sprite.invert = true;
  Step();
  EXPECT_TRUE(Near(PixelAt(Screen({-25, 0})), black));
  EXPECT_TRUE(Near(PixelAt(Screen({25, 0})), red));
}

// At 10 frames per second a picture lasts 0.1 s, which is six steps.
TEST_F(DrawTest, SpriteAnimationsStepThroughTheirFramesAtTheirRate) {
  UISprite& sprite = Ui("Spark", {0, 0}, {10, 10}).AddComponent<UISprite>();
  auto& animation = sprite.gameObject().AddComponent<UISpriteAnimation>();
  animation.frames = {"F0", "F1", "F2"};
  animation.framesPerSecond = 10;
  animation.loop = false;
  LogCapture quiet;  // the frames name no real pictures
  Step();
  EXPECT_EQ(sprite.sprite, "F0");
  EXPECT_TRUE(animation.isPlaying());
  Step(6);  // 0.1 s
  EXPECT_EQ(sprite.sprite, "F1");
  // Thirty steps are 0.5 s, more than the remaining pictures need, so a looping animation would
  // have moved on from F2.
  Step(30);
  EXPECT_EQ(sprite.sprite, "F2");
  EXPECT_FALSE(animation.isPlaying()) << "no loop: stops on the last frame";
  animation.ResetToBeginning();
  EXPECT_EQ(sprite.sprite, "F0");
  animation.loop = true;
  animation.Play();
  // Eighteen steps are 0.3 s, three pictures: F0, F1, F2 and round to F0 again.
  Step(18);
  EXPECT_EQ(sprite.sprite, "F0") << "looped round";
  animation.Pause();
  // Twelve steps would advance a running animation by two pictures, to F2; staying on F0 shows
  // that the pause holds.
  Step(12);
  EXPECT_EQ(sprite.sprite, "F0");
}

// The recorder sits on a separate object that is not under the tap, so its entry can only come
// through the button's onClick. A single tap does not send OnDoubleClick by itself, which makes
// that name a clear sign of the wiring.
TEST_F(DrawTest, SceneFilesWireButtonsToHandlersByName) {
  // References are written as object paths, with "#" before a component type, as in "UI/Go#Image".
  // Component types and handler methods are looked up by name, so renaming one in code breaks
  // scenes that mention it.
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Handler", "components": [{"type": "TouchRecorder"}]},
    {"name": "UI", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
      {"name": "Go", "rect": {"size": [80, 40]}, "components": [
        {"type": "Image", "imageType": "Sliced", "color": "#ff0000"},
        {"type": "Button", "targetGraphic": "UI/Go#Image", "onClick": [{"target": "Handler", "method": "OnDoubleClick"}]}]}]}]})");
  InstantiateScene(world, scene, "inline");
  Step();
  Tap(Screen({0, 0}));
  auto* recorder = world.FindObject("/Handler")->GetComponent<TouchRecorder>();
  EXPECT_EQ(recorder->received, std::vector<std::string>{"OnDoubleClick"});
  auto* image = world.FindObject("/UI/Go")->GetComponent<Image>();
  EXPECT_EQ(image->type, ImageType::Sliced);
  EXPECT_TRUE(Near(PixelAt(Screen({0, 0})), red));
}

}  // namespace
}  // namespace engine::testing
