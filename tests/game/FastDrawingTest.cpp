// The fast ways of drawing pictures (snapped to their own size, scaled copies kept between frames,
// opaque pictures copied) draw the game's screens as the renderer's own scaling and blending do.
#include <algorithm>
#include <cstdlib>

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
