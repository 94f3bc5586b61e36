// Drawing the world: sprites, meshes and line strips seen through cameras, read back from a
// headless display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Puts sprites, meshes and cameras into a small world, draws frames into an off-screen display and
// compares single pixels with the expected colour. A test writes its PNGs into the fixture's
// folder, adds objects, calls World::Step to draw, then samples with At or ReadPixel. Sampling
// does not step the world, so a changed renderer or camera needs another Step before its effect
// can be read. Near allows less than 0.03 of difference in red, green and blue and ignores alpha.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

/// A world with a headless 200x100 display, an orthographic camera showing -2..2 by -1..1, and an
/// assets folder of its own.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Tests within one process reuse the name, so TearDown has to empty it between them.
    folder = std::filesystem::temp_directory_path() / ("bt-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Sheets");
    world.Service<Resources>().root = folder;
    world.Service<Display>().Open({true, 200, 100});
    GameObject& go = world.CreateObject("Camera");
    go.transform.localPosition = {0, 0, -10};
    camera = &go.AddComponent<Camera>();
    // Half the visible height: 2 world units over 100 pixels, so one unit is 50 pixels and the 200
    // pixel width shows 4 units.
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// The pixel at a world point, after one frame.
  Color At(Vector3 point) {
    // World x 0.2 lands near pixel (0.2 + 2) * 50 = 110. The cast drops the fraction, so sample
    // points should lie well inside a colour and not on its edge.
    const Vector3 d = camera->WorldToDisplayPoint(point);
    return world.Service<Display>().ReadPixel(static_cast<int>(d.x), static_cast<int>(d.y));
  }
  void WritePicture(const std::string& name, int w, int h, Color left, Color right) {
    Texture t(w, h);
    // Integer halves: with w = 4, columns 0 and 1 take the left colour, 2 and 3 the right.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.SetPixel(x, y, x < w / 2 ? left : right);
    WritePng(t, folder / (name + ".png"));
  }
  SpriteRenderer& Sprite(const std::string& path, Vector3 at, Vector2 size) {
    GameObject& go = world.CreateObject("Sprite");
    go.transform.localPosition = at;
    auto& r = go.AddComponent<SpriteRenderer>();
    r.sprite = path;
    r.size = size;
    return r;
  }

  World world;
  std::filesystem::path folder;
  Camera* camera = nullptr;
};

TEST_F(RenderTest, SpritesDrawTheirPictureTintedAtTheirPlace) {
  WritePicture("Halves", 4, 2, {1, 0, 0, 1}, {0, 1, 0, 1});
  // Centred on x = 0.5 and 1 wide, the sprite covers 0 to 1 and its halves meet at 0.5, so 0.2 and
  // 0.8 fall in different colours.
  auto& sprite = Sprite("Halves", {0.5f, 0, 0}, {1, 0.5f});
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({0.2f, 0, 0}), {1, 0, 0, 1})) << "left half red";
  EXPECT_TRUE(Near(At({0.8f, 0, 0}), {0, 1, 0, 1})) << "right half green";
  EXPECT_TRUE(Near(At({-0.5f, 0, 0}), Color::Black())) << "outside the sprite";
  sprite.flipX = true;
  sprite.color = {1, 1, 1, 1};
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({0.2f, 0, 0}), {0, 1, 0, 1})) << "flipped";
}

TEST_F(RenderTest, AWorldThatDrawsLoadsTexturesThroughItsResources) {
  WritePicture("Plain", 6, 3, Color::White(), Color::White());
  const auto texture = world.Service<Resources>().Load<Texture>("Plain");
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(texture->height(), 3);
  // Compares the two returned handles and not the pixels, so a second load of the same file would
  // fail here.
  EXPECT_EQ(LoadTexture(world, "Plain"), texture) << "one cached copy";
  EXPECT_THROW((void)LoadTexture(world, "Missing"), AssetError);
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheDepth) {
  WritePicture("Red", 2, 2, {1, 0, 0, 1}, {1, 0, 0, 1});
  WritePicture("Blue", 2, 2, {0, 0, 1, 1}, {0, 0, 1, 1});
  auto& red = Sprite("Red", {0, 0, -1}, {1, 1});
  // The camera sits at z = -10, so red is 9 units away and blue 11. Depth decides while the
  // sorting orders are equal; afterwards blue wins from behind.
  auto& blue = Sprite("Blue", {0, 0, 1}, {1, 1});
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({0, 0, 0}), {1, 0, 0, 1})) << "same order: the nearer one covers";
  blue.sortingOrder = 1;
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({0, 0, 0}), {0, 0, 1, 1})) << "higher order on top";
  red.SetEnabled(false);
  blue.SetEnabled(false);
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({0, 0, 0}), Color::Black())) << "disabled renderers draw nothing";
}

TEST_F(RenderTest, SheetSlicesPickTheirRectangle) {
  WritePicture("Sheets/Two", 8, 4, {1, 1, 0, 1}, {0, 1, 1, 1});
  // The stream is a temporary that closes at the end of the statement, so the JSON is on disk
  // before the step that needs it.
  std::ofstream(folder / "Sheets/Two.sheet.json")
      << R"({"slices": [{"name": "Left", "rect": [0, 0, 4, 4]}, {"name": "Right", "rect": [4, 0, 4, 4]}]})";
  Sprite("Sheets/Two#Right", {0, 0, 0}, {1, 1});
  world.Step(1 / 60.0f);
  // The sprite spans -0.5 to 0.5. Had the whole picture been drawn, this point would show the
  // yellow left half; cyan on both sides means the slice fills the sprite.
  EXPECT_TRUE(Near(At({-0.3f, 0, 0}), {0, 1, 1, 1}));
  EXPECT_TRUE(Near(At({0.3f, 0, 0}), {0, 1, 1, 1}));
}

TEST_F(RenderTest, BadSheetsAndMissingSlicesAreLoggedOnceAndDrawNothing) {
  WritePicture("Sheets/Bad", 8, 4, {1, 1, 1, 1}, {1, 1, 1, 1});
  // The slice starts at 6 and is 4 wide, ending at 10 in a picture 8 wide.
  std::ofstream(folder / "Sheets/Bad.sheet.json") << R"({"slices": [{"name": "Far", "rect": [6, 0, 4, 4]}]})";
  WritePicture("Sheets/Good", 8, 4, {1, 1, 1, 1}, {1, 1, 1, 1});
  std::ofstream(folder / "Sheets/Good.sheet.json") << R"({"slices": [{"name": "All", "rect": [0, 0, 8, 4]}]})";
  WritePicture("Sheets/Huge", 8, 4, {1, 1, 1, 1}, {1, 1, 1, 1});
  // 1e500 is beyond the range of a double, so the parser itself rejects the file.
  std::ofstream(folder / "Sheets/Huge.sheet.json") << R"({"pixelsPerUnit": 1e500, "slices": []})";
  struct Case {
    std::string path;
    std::string message;
  };
  for (const Case& c : {Case{"Sheets/Bad#Far", "lies outside the 8x4 picture"}, Case{"Sheets/Good#Nope", "has no slice 'Nope'"},
                        Case{"Sheets/Missing#X", "missing asset 'Sheets/Missing'"},
                        Case{"Sheets/Huge#X", "Huge.sheet.json: not valid JSON: [json.exception.out_of_range.406] number overflow"}}) {
    LogCapture log;
    auto& sprite = Sprite(c.path, {0, 0, 0}, {1, 1});
    // Two frames with one expected message: a failure logged again on the next draw would count 2.
    world.Step(1 / 60.0f);
    world.Step(1 / 60.0f);
    EXPECT_EQ(log.Count(c.message), 1) << c.path;
    EXPECT_TRUE(Near(At({0, 0, 0}), Color::Black())) << c.path;
    // Removes the broken sprite so that it takes no part in the next case's frames.
    Destroy(sprite.gameObject());
  }
}

TEST_F(RenderTest, MeshesDrawTrianglesAndLineStripsWithTheirMaterialColour) {
  GameObject& tri = world.CreateObject("Triangle");
  tri.AddComponent<MeshFilter>().mesh = Mesh::Quad(1, 1);
  tri.AddComponent<MeshRenderer>().material.color = {1, 0, 1, 1};
  tri.transform.localPosition = {-1, 0, 0};
  GameObject& line = world.CreateObject("Line");
  Mesh strip;
  // The strip runs up and then right. The point (1, 0) sampled below is the midpoint between its
  // last and first vertex, so it would be coloured if the strip were closed into a loop.
  strip.vertices = {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}};
  strip.topology = MeshTopology::LineStrip;
  strip.lineWidth = 6;
  line.AddComponent<MeshFilter>().mesh = strip;
  line.AddComponent<MeshRenderer>().material.color = {0, 1, 0, 1};
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(At({-1, 0, 0}), {1, 0, 1, 1})) << "inside the quad";
  EXPECT_TRUE(Near(At({0.5f, 0, 0}), {0, 1, 0, 1})) << "on the first segment";
  EXPECT_TRUE(Near(At({1, 0.5f, 0}), {0, 1, 0, 1})) << "on the second segment";
  EXPECT_TRUE(Near(At({1, 0, 0}), Color::Black())) << "between the segments";
}

TEST_F(RenderTest, CamerasClearAndDrawOnlyTheirViewportInDepthOrder) {
  camera->rect = {0, 0, 0.5f, 1};
  camera->backgroundColor = {1, 0, 0, 1};
  GameObject& go = world.CreateObject("Second");
  go.transform.localPosition = {0, 0, -10};
  Camera& second = go.AddComponent<Camera>();
  second.rect = {0.5f, 0, 0.5f, 1};
  second.backgroundColor = {0, 0, 1, 1};
  world.Step(1 / 60.0f);
  Display& display = world.Service<Display>();
  EXPECT_TRUE(Near(display.ReadPixel(50, 50), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(display.ReadPixel(150, 50), {0, 0, 1, 1}));
  // Both cameras now cover the left half. Were the second drawn last, its clear would turn pixel
  // 50 blue.
  second.rect = {0, 0, 1, 1};
  second.depth = -1;  // drawn first, then covered on the left by the first camera
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(display.ReadPixel(50, 50), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(display.ReadPixel(150, 50), {0, 0, 1, 1}));
}

TEST_F(RenderTest, APerspectiveCameraLeavesOutWhatIsBehindIt) {
  camera->orthographic = false;
  GameObject& quad = world.CreateObject("Behind");
  // Large enough to cover the centre pixel from 10 units away. Without clipping, the perspective
  // divide can bring points behind a camera back into the picture, which the first check would
  // show; the second proves that the quad does draw once in front.
  quad.AddComponent<MeshFilter>().mesh = Mesh::Quad(50, 50);
  quad.AddComponent<MeshRenderer>();
  quad.transform.localPosition = {0, 0, -20};  // behind the camera at z = -10
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(world.Service<Display>().ReadPixel(100, 50), Color::Black()));
  quad.transform.localPosition = {0, 0, 0};
  world.Step(1 / 60.0f);
  EXPECT_TRUE(Near(world.Service<Display>().ReadPixel(100, 50), Color::White()));
}

}  // namespace
}  // namespace engine
