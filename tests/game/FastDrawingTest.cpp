// The fast ways of drawing pictures (snapped to their own size, scaled copies kept between frames,
// opaque pictures copied, pictures prepared for a plain copy, whatever an opaque full-screen
// picture covers left undrawn) draw the game's screens as the renderer's own scaling and blending do.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/RenderPipeline.h"
#include "tests/game/GameFixture.h"

namespace {

struct Size {
  const char* name;
  int width;
  int height;
};
const Size sizes[] = {{"1280x720", 1280, 720}, {"1920x1080", 1920, 1080}, {"960x720", 960, 720}};
void PrintTo(const Size& size, std::ostream* out) { *out << size.name; }

/// How far two frames of one size lie apart. A picture drawn at its own size instead of a pixel
/// or two off it moves its edges by up to a pixel, so a pixel matches when one of its neighbours
/// in the other frame is close in colour.
struct FrameDifference {
  int largest = 0;       // the largest difference left, in one channel, 0 to 255
  double differing = 0;  // the share of pixels with no close neighbour
};

FrameDifference Compare(const engine::Texture& a, const engine::Texture& b) {
  constexpr int close = 12;  // blending rounds differently on the copy and the scaling paths
  const auto& pa = a.pixels();
  const auto& pb = b.pixels();
  const int w = a.width(), h = a.height();
  const auto at = [w](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4; };
  FrameDifference d;
  std::size_t off = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int nearest = 255;
      for (int dy = -1; dy <= 1 && nearest > close; ++dy)
        for (int dx = -1; dx <= 1 && nearest > close; ++dx) {
          const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
          int worst = 0;
          for (std::size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(pa[at(x, y) + k] - pb[at(nx, ny) + k]));
          nearest = std::min(nearest, worst);
        }
      if (nearest > close) {
        ++off;
        d.largest = std::max(d.largest, nearest);
      }
    }
  d.differing = static_cast<double>(off) / (static_cast<double>(w) * static_cast<double>(h));
  return d;
}

}  // namespace

class FastDrawing : public GameFixture, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    DrawEveryFrame(GetParam().width, GetParam().height);
    GameFixture::SetUp();
  }
  /// The current frame drawn both ways; the fast way twice, since a scaled copy is made on the
  /// second draw at one size.
  void ExpectSameBothWays(const char* what) {
    auto& display = world().Service<engine::Display>();
    auto& pipeline = world().Service<engine::RenderPipeline>();
    display.fastPictures = true;
    pipeline.RenderFrame();
    pipeline.RenderFrame();
    const engine::Texture fast = display.CaptureFrame();
    display.fastPictures = false;
    pipeline.RenderFrame();
    const engine::Texture plain = display.CaptureFrame();
    display.fastPictures = true;
    const FrameDifference d = Compare(fast, plain);
    EXPECT_LE(d.differing, 0.001) << what << ": " << d.differing * 100 << " % of the pixels differ, by up to " << d.largest;
  }
};

TEST_P(FastDrawing, DrawsTheScreensAsTheRendererDoes) {
  Run(1);
  ExpectSameBothWays("start menu");
  StartRun();
  Run(0.5f);
  ExpectSameBothWays("first minigame");
  for (int strike = 1; strike <= 2; ++strike) {
    MiniGameBase* current = minigame();
    Fail();
    ASSERT_TRUE(WaitForNextMinigame(current));
    Run(0.5f);
    ExpectSameBothWays("a later minigame");
  }
  Fail();
  ASSERT_TRUE(RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); }));
  Run(3);
  ExpectSameBothWays("end scene");
}

INSTANTIATE_TEST_SUITE_P(Game, FastDrawing, ::testing::ValuesIn(sizes),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

/// Layers drawn straight into a small display, where leaving out a covered layer, or drawing a
/// prepared picture, could go wrong.
struct Layering {
  const char* name;
  std::function<void(engine::Display&)> draw;
};

void PrintTo(const Layering& layering, std::ostream* out) { *out << layering.name; }

constexpr int kWidth = 64, kHeight = 48;

/// A quad over the screen rectangle (pixels from the top-left) showing the whole texture, mirrored
/// left to right when asked.
void DrawQuad(engine::Display& display, const engine::Texture* texture, float x, float y, float w, float h, engine::Color c,
              bool mirrored = false) {
  const float u0 = mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
  const std::vector<engine::ScreenVertex> corners = {
      {{x, y + h}, c, {u0, 0}}, {{x, y}, c, {u0, 1}}, {{x + w, y}, c, {u1, 1}}, {{x + w, y + h}, c, {u1, 0}}};
  display.DrawTriangles(texture, corners, {0, 1, 2, 0, 2, 3});
}

/// A picture of `w` x `h` in a gradient of `base`, every pixel of alpha `alpha`.
engine::Texture Picture(int w, int h, engine::Color base, float alpha = 1) {
  engine::Texture t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t.SetPixel(x, y, {base.r * static_cast<float>(x + 1) / static_cast<float>(w), base.g, base.b * static_cast<float>(y + 1) / static_cast<float>(h), alpha});
  t.Apply();
  return t;
}

const engine::Texture cover = Picture(kWidth, kHeight, {0.2f, 0.4f, 1});
const engine::Texture coverWithAHole = [] {
  engine::Texture t = Picture(kWidth, kHeight, {0.2f, 0.4f, 1});
  t.SetPixel(10, 10, engine::Color::Clear());
  t.Apply();
  return t;
}();
const engine::Texture smallCover = Picture(kWidth / 2, kHeight / 2, {0.2f, 0.4f, 1});
const engine::Texture halfClear = Picture(16, 16, {1, 0.8f, 0.3f}, 0.5f);
const engine::Color red{1, 0, 0, 1};

void Under(engine::Display& d) { DrawQuad(d, nullptr, 0, 0, kWidth, kHeight, red); }

/// A ring of triangles round (x, y), as dials and wheels are drawn: a mesh, not a quad.
void DrawDisc(engine::Display& display, float x, float y, float radius, engine::Color c) {
  constexpr int segments = 24;
  std::vector<engine::ScreenVertex> corners = {{{x, y}, c, {}}};
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / segments;
    corners.push_back({{x + radius * std::cos(angle), y + radius * std::sin(angle)}, c, {}});
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  display.DrawTriangles(nullptr, corners, indices);
}

/// A quad turned by `degrees` round its centre (x, y), showing the whole texture: a sprite rotated
/// in the world, drawn as two triangles.
void DrawTurnedQuad(engine::Display& display, const engine::Texture* texture, float x, float y, float w, float h, float degrees,
                    engine::Color c) {
  const float angle = degrees * 3.14159265f / 180, cosine = std::cos(angle), sine = std::sin(angle);
  const auto at = [&](float dx, float dy) { return engine::Vector2{x + dx * cosine - dy * sine, y + dx * sine + dy * cosine}; };
  const std::vector<engine::ScreenVertex> corners = {{at(-w / 2, h / 2), c, {0, 0}}, {at(-w / 2, -h / 2), c, {0, 1}},
                                                     {at(w / 2, -h / 2), c, {1, 1}}, {at(w / 2, h / 2), c, {1, 0}}};
  display.DrawTriangles(texture, corners, {0, 1, 2, 0, 2, 3});
}

const Layering layerings[] = {
    {"CoveredByAnOpaquePicture", [](engine::Display& d) { Under(d); DrawQuad(d, &cover, 0, 0, kWidth, kHeight, engine::Color::White()); }},
    {"CoverWithAClearPixel", [](engine::Display& d) { Under(d); DrawQuad(d, &coverWithAHole, 0, 0, kWidth, kHeight, engine::Color::White()); }},
    {"CoverTintedWithAlpha", [](engine::Display& d) { Under(d); DrawQuad(d, &cover, 0, 0, kWidth, kHeight, {1, 1, 1, 0.5f}); }},
    {"CoverARowShortOfTheScreen",
     [](engine::Display& d) { Under(d); DrawQuad(d, &smallCover, 0, 1, kWidth, kHeight - 1, engine::Color::White()); }},
    {"CoverUnderAClip",
     [](engine::Display& d) {
       Under(d);
       d.SetClip({0, 0, kWidth / 2, kHeight});
       DrawQuad(d, &cover, 0, 0, kWidth, kHeight, engine::Color::White());
       d.SetClip({});
     }},
    {"AScreenFillAroundAPictureShortOfTheScreen",
     [](engine::Display& d) {
       d.ClearRect({0, 0, kWidth, kHeight}, red);
       DrawQuad(d, &cover, 4, 2, kWidth - 8, kHeight - 4, engine::Color::White());
     }},
    {"AClearUnderAPictureWithAClearPixel",
     [](engine::Display& d) {
       d.Clear(red);
       DrawQuad(d, &coverWithAHole, 3, 3, kWidth - 6, kHeight - 6, engine::Color::White());
     }},
    {"LayersDrawnAfterTheCover",
     [](engine::Display& d) {
       Under(d);
       DrawQuad(d, &cover, 0, 0, kWidth, kHeight, engine::Color::White());
       DrawQuad(d, &halfClear, 4, 4, 16, 16, engine::Color::White());
       DrawQuad(d, nullptr, 30, 10, 20, 30, {0, 1, 0, 0.4f});
     }},
    {"ScaledMirroredTintedAndOffscreen",
     [](engine::Display& d) {
       Under(d);
       DrawQuad(d, &halfClear, 3, 5, 37, 23, engine::Color::White());
       DrawQuad(d, &halfClear, 40, 2, 20, 30, engine::Color::White(), true);
       DrawQuad(d, &cover, 8, 30, 16, 12, {0.5f, 1, 0.2f, 0.7f});
       DrawQuad(d, &halfClear, -9, 28, 24, 24, {1, 1, 1, 0.8f});
       DrawQuad(d, nullptr, 50, 20, 30, 40, {0, 0, 1, 0.3f});
     }},
    {"OpaqueMeshesPartlyOffscreenAndClipped",
     [](engine::Display& d) {
       Under(d);
       DrawDisc(d, 20.3f, 20.6f, 14.2f, {0, 0, 1, 1});
       DrawDisc(d, 58, 40, 12, {1, 1, 0, 1});
       d.SetClip({30, 0, 20, 24});
       DrawDisc(d, 36, 12, 16, {0, 1, 1, 1});
       d.SetClip({});
       DrawDisc(d, 40, 30, 6, {1, 1, 1, 0.5f});
     }},
    {"TurnedPicturesBlendedTintedAndClipped",
     [](engine::Display& d) {
       Under(d);
       DrawTurnedQuad(d, &smallCover, 20, 18, 32, 24, 17, engine::Color::White());
       DrawTurnedQuad(d, &halfClear, 44, 30, 18, 15, -40, engine::Color::White());
       DrawTurnedQuad(d, &smallCover, 14, 38, 30, 25, 63, {0.5f, 1, 0.2f, 0.7f});
       d.SetClip({30, 0, 20, 24});
       DrawTurnedQuad(d, &halfClear, 40, 12, 16, 16, 30, {1, 1, 1, 0.8f});
       d.SetClip({});
       DrawTurnedQuad(d, &smallCover, 60, 4, 32, 24, 100, engine::Color::White());
     }},
};

}  // namespace

class FastLayering : public ::testing::TestWithParam<Layering> {};

TEST_P(FastLayering, DrawsWhatThePlainWayDraws) {
  engine::World world;
  auto& display = world.Service<engine::Display>();
  display.Open({.headless = true, .width = kWidth, .height = kHeight});
  // Each way starts from a frame of another colour, so that a layer wrongly left out shows.
  const auto frame = [&](bool fast) {
    display.fastPictures = fast;
    display.Clear({0, 1, 0, 1});
    display.Present();
    GetParam().draw(display);
    display.Present();
    if (fast) {  // the second fast draw at one size uses the scaled copies
      GetParam().draw(display);
      display.Present();
    }
    return display.CaptureFrame();
  };
  const engine::Texture fast = frame(true);
  const engine::Texture plain = frame(false);
  const FrameDifference d = Compare(fast, plain);
  EXPECT_EQ(d.differing, 0) << d.differing * kWidth * kHeight << " pixels differ, by up to " << d.largest;
}

// A window without a GPU draws as headless does and then shows the frame: what it shows must be
// exactly the headless frame.
TEST_P(FastLayering, AWindowShowsWhatHeadlessDraws) {
  // Other drivers may give the window a GPU renderer, which rounds its own way.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL's dummy video driver (no GPU)";
  const auto frame = [](bool headless) {
    engine::World world;
    auto& display = world.Service<engine::Display>();
    display.Open({.headless = headless, .width = kWidth, .height = kHeight, .vsync = false});
    display.captureFrames = true;
    display.Clear({0, 1, 0, 1});
    display.Present();
    GetParam().draw(display);
    display.Present();
    return display.CaptureFrame();
  };
  const engine::Texture shown = frame(false);
  const engine::Texture drawn = frame(true);
  ASSERT_EQ(shown.width(), drawn.width());
  ASSERT_EQ(shown.height(), drawn.height());
  int differing = 0;
  for (std::size_t i = 0; i < drawn.pixels().size(); i += 4)
    if (!std::equal(&shown.pixels()[i], &shown.pixels()[i] + 3, &drawn.pixels()[i])) ++differing;
  EXPECT_EQ(differing, 0) << differing << " pixels of the window differ from the headless frame";
}

INSTANTIATE_TEST_SUITE_P(Display, FastLayering, ::testing::ValuesIn(layerings),
                         [](const auto& info) { return std::string(info.param.name); });
