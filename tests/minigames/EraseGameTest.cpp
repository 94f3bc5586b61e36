// The erase game and its eraser: which slices get tiles, what the eraser takes and when it rests,
// the win when nothing is left; and the wireframe and the erasing material the wipe games use.
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/ErasingMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "src/minigames/ErasePartOfTexture.h"
#include "src/minigames/EraseMiniGame.h"
#include "src/minigames/TouchCollider.h"
#include "src/minigames/WireFrameCD.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Builds erase games, a brush and meshes in code and checks what erasing does to them. An erase
// test calls Build, which writes a sheet and a tile template to a temporary folder, makes the game
// and its eraser in the world and takes the game as far as the test asks. Touch then puts a finger
// on a slice's screen point and steps frames, and SlicesLeft and EraserOn read the outcome. The
// other tests drag a brush's point over a film, compare a wireframe with its source mesh and read
// single texels of a masked texture.
constexpr int kTile = 10;  // pixels per slice; 100 pixels a world unit, so a tile is 0.1 wide

/// An erase game built in code on an assets folder of its own: a sheet of `slices` 10-pixel
/// slices, 30 to a row of the picture, the tile template, a camera on the tiles and the eraser.
class EraseGame : public MinigameFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from writing to, or removing, each
    // other's folder.
    folder = std::filesystem::temp_directory_path() / ("bt-erase-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // From here on, asset names such as "Sheet" and "Tile" resolve in this folder, so it must be
    // set before Build names them.
    world.Service<engine::Resources>().root = folder;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Slice m sits at column m % 30 and row m / 30 of the picture: slice 47 gets the rect {170, 10,
  // 10, 10}. The picture has four rows whatever the count, so at most 120 slices fit.
  void WriteSheet(int slices) {
    engine::WritePng(engine::Texture(30 * kTile, 4 * kTile, engine::Color::White()), folder / "Sheet.png");
    nlohmann::json sheet{{"pixelsPerUnit", 100}, {"slices", nlohmann::json::array()}};
    for (int m = 0; m < slices; ++m)
      sheet["slices"].push_back({{"name", "S" + std::to_string(m)}, {"rect", {(m % 30) * kTile, (m / 30) * kTile, kTile, kTile}}});
    std::ofstream(folder / "Sheet.sheet.json") << sheet.dump();
    std::ofstream(folder / "Tile.json") << R"({"name": "Tile", "components": [{"type": "SpriteRenderer"},
        {"type": "BoxCollider", "size": [0.1, 0.1, 0.2]}]})";
  }

  /// How far Build takes the game: loaded only (its components not yet started), started, or
  /// begun (the start delay passed too).
  enum class Until { Loaded, Started, Begun };

  /// Builds the game on a sheet of `slices` slices cut off at `rowCutOff`.
  EraseMiniGame& Build(int slices, float rowCutOff, Until until = Until::Begun, const std::string& sheet = "Sheet") {
    // Written even when the game uses another sheet, because "Broken" takes its texture from
    // Sheet.png and the game still names the Tile template.
    WriteSheet(slices);
    engine::GameObject& root = world.CreateObject("Erase");
    engine::GameObject& camObject = world.CreateObject("Camera", &root.transform);
    // Thirty columns of 0.1 make 3 units, so x = 1.5 looks at the middle of a row.
    camObject.transform.localPosition = {1.5f, 0.2f, -10};
    cam = &camObject.AddComponent<engine::Camera>();
    cam->orthographicSize = 3.6f;  // 1280x720: 100 pixels a world unit
    engine::GameObject& tiles = world.CreateObject("Tiles", &root.transform);
    engine::GameObject& eraserObject = world.CreateObject("Eraser", &root.transform);
    // Starts well away from the tiles, which begin at x = 0, so nothing is erased before the first
    // touch moves it.
    eraserObject.transform.localPosition = {-2, -2, -1};
    eraserObject.AddComponent<engine::BoxCollider>().isTrigger = true;
    // Half as wide as a tile: centred on one it reaches 0.025 to each side, short of the
    // neighbour's edge at 0.05, so a rub takes a single slice.
    eraserObject.GetComponent<engine::BoxCollider>()->size = {0.05f, 0.05f, 1};
    eraser = &eraserObject.AddComponent<TouchCollider>();
    auto& game = root.AddComponent<EraseMiniGame>();
    game.job = Jobs::Truss;
    game.gameCamera = cam;
    game.delayToStartTimer = 0.1f;
    game.sheetName = sheet;
    game.spriteTemplate = "Tile";
    game.rowCutOff = rowCutOff;
    game.location = &tiles.transform;
    eraser->cam = cam;
    eraser->sus = &game;
    if (until == Until::Begun) {
      Begin(game);
    } else if (until == Until::Started) {
      // Unlike Begin, this steps no frame before or after the start, so a test can look at the
      // state before the game's first frame.
      game.ActivateGame();
      game.StartMinigame();
    }
    return game;
  }

  /// Where slice m's tile shows on the screen.
  [[nodiscard]] engine::Vector2 ScreenOfSlice(const EraseMiniGame& game, int m) {
    // Uses the same 0.1 spacing as the tiles' own local positions. Slice 16 lies at (1.6, 0),
    // which the camera at (1.5, 0.2) shows at pixel (650, 340) of 1280x720.
    const auto [c, r] = game.ConvertToCoords(m);
    const engine::Vector3 at = cam->WorldToScreenPoint(game.location->TransformPoint({0.1f * c, 0.1f * r, 0}));
    return {at.x, at.y};
  }
  // Goes by sprite name, so two tiles of one slice would count once; tests that care about the
  // number of tiles check spriteRenderers itself. An entry that no longer holds a renderer is
  // skipped.
  [[nodiscard]] static std::set<std::string> SlicesLeft(const EraseMiniGame& game) {
    std::set<std::string> names;
    for (const auto& r : game.spriteRenderers)
      if (r) names.insert(r->loadedSprite()->name);
    return names;
  }
  // The touch is injected once, before the first frame; further frames give the physics time to
  // report the eraser's contact while the finger rests there.
  void Touch(engine::TouchPhase phase, engine::Vector2 at, int frames = 1) {
    input().InjectTouch(0, phase, at);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  [[nodiscard]] bool EraserOn() const { return eraser->gameObject().GetComponent<engine::BoxCollider>()->enabled(); }

  std::filesystem::path folder;
  // Both pointers are set by Build and point into objects the world owns, so they are null until
  // then.
  engine::Camera* cam = nullptr;
  TouchCollider* eraser = nullptr;
};

TEST_F(EraseGame, SlicesRightOfTheCutOffGetATileInTheirCell) {
  auto& game = Build(48, 0.5f);
  // 47 = 1 x 30 + 17, hence column 17 of row 1.
  EXPECT_EQ(game.ConvertToCoords(47), (Pair<int>{17, 1}));
  EXPECT_EQ(game.ConvertToCoords(45), (Pair<int>{15, 1}));
  const auto left = SlicesLeft(game);
  EXPECT_TRUE(left.contains("S47"));
  EXPECT_FALSE(left.contains("S45")) << "column 15 is not past 0.5 x 30";
  EXPECT_FALSE(left.contains("S15"));
  EXPECT_TRUE(left.contains("S16"));
  EXPECT_EQ(left.size(), 14u + 2u);  // columns 16-29 of row 0, and slices 46 and 47 of row 1
  for (const auto& r : game.spriteRenderers)
    if (r->loadedSprite()->name == "S47") {
      EXPECT_NEAR(r->transform().localPosition.x, 0.1f * 17, 1e-5f);
      EXPECT_NEAR(r->transform().localPosition.y, 0.1f * 1, 1e-5f);
    }
}

TEST_F(EraseGame, TheTilesAreLaidWhileTheTemplateLoadsAndTheStartTakesThem) {
  auto& game = Build(48, 0.5f, Until::Loaded);
  Step(kFrame);  // the frame that starts the loaded template's components
  ASSERT_EQ(SlicesLeft(game).size(), 16u) << "laid before the start";
  EXPECT_FALSE(game.gameStarted);
  // The children are counted as well as the renderers, since a second set of tiles could be laid
  // without showing up in the list.
  const std::size_t laid = game.location->childCount();
  game.ActivateGame();
  game.StartMinigame();
  EXPECT_EQ(game.location->childCount(), laid) << "the start lays no second set";
  EXPECT_EQ(game.spriteRenderers.size(), 16u);
  EXPECT_TRUE(game.gameStarted);
}

TEST_F(EraseGame, ASheetWithNoTileWinsOnTheFirstFrame) {
  // The cut-off is a share of the 30 columns: 1 x 30 = 30, while the last column is 29. The start
  // alone must not win; the frame after it finds nothing left.
  auto& game = Build(30, 1, Until::Started);  // no column lies past 30
  EXPECT_TRUE(game.spriteRenderers.empty());
  EXPECT_FALSE(game.success);
  world.Step(kFrame);
  EXPECT_TRUE(game.success);
  EXPECT_FALSE(game.gameStarted);
  EXPECT_EQ(log.Count("Won game with: COMPLETED"), 1);
}

TEST_F(EraseGame, ABrokenSheetIsNamedAndWinsNothing) {
  // Two slices of one name: the sheet's order would be lost.
  std::ofstream(folder / "Broken.sheet.json") << R"({"texture": "Sheet", "slices": [{"name": "A", "rect": [0, 0, 10, 10]},
      {"name": "A", "rect": [10, 0, 10, 10]}]})";
  // A game whose sheet failed has no tiles either, so the frames after this check that it isn't
  // taken for one rubbed empty, as in the test above.
  auto& broken = Build(0, 0.5f, Until::Started, "Broken");
  Step(3 * kFrame);
  EXPECT_TRUE(log.Contains("cannot load the tile sheet 'Broken'")) << "the game names the sheet";
  EXPECT_TRUE(log.Contains("a second slice named 'A'")) << "the reader names the slice";
  EXPECT_FALSE(broken.gameStarted);
  EXPECT_FALSE(broken.resultReported());
}

TEST_F(EraseGame, RubbingEveryTileAwayWins) {
  auto& game = Build(48, 0.5f);
  Touch(engine::TouchPhase::Began, ScreenOfSlice(game, 16), 3);
  EXPECT_FALSE(SlicesLeft(game).contains("S16"));
  EXPECT_FALSE(game.success) << "tiles are still left";
  // The finger stays down from slice 16 on and visits the other 15 tiles: 13 in row 0 and two in
  // row 1. Leaving one out would leave the game unwon.
  for (int m : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 46, 47}) Touch(engine::TouchPhase::Moved, ScreenOfSlice(game, m), 3);
  EXPECT_TRUE(game.spriteRenderers.empty());
  EXPECT_TRUE(game.success);
}

TEST_F(EraseGame, ATouchOnANoTouchAreaErasesNothingInThatFrame) {
  auto& game = Build(48, 0.5f);
  // A screen-space canvas with one area over the tile of slice 20.
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform.rect.emplace();
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& area = world.CreateObject("Area", &canvas.transform);
  const engine::Vector2 over = ScreenOfSlice(game, 20);
  // A 60-pixel square centred on the touch, anchored to the screen's lower left corner so that its
  // position is in screen pixels. It reaches 30 pixels each way, which covers the whole 10-pixel
  // tile.
  area.transform.rect = engine::RectLayout{{0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 60}, over};
  eraser->noTouchAreas = {&area.transform};
  const engine::Vector3 before = eraser->transform().position();
  Touch(engine::TouchPhase::Began, over, 3);
  EXPECT_EQ(SlicesLeft(game).size(), 16u);
  EXPECT_FALSE(EraserOn());
  EXPECT_EQ(eraser->transform().position().x, before.x) << "the eraser stays where it was";
}

TEST_F(EraseGame, ATouchOverEmptySpaceTurnsTheEraserOff) {
  auto& game = Build(48, 0.5f);
  // A single frame, because three are enough to rub the tile away and would leave the finger over
  // empty space.
  Touch(engine::TouchPhase::Began, ScreenOfSlice(game, 20), 1);
  ASSERT_TRUE(EraserOn()) << "over a tile";
  Touch(engine::TouchPhase::Moved, ScreenOfSlice(game, 5), 1);  // column 5 has no tile
  EXPECT_FALSE(EraserOn());
  // Off, it takes nothing: the physics step of the next frame sees no eraser over slice 5's row.
  const auto left = SlicesLeft(game).size();
  Touch(engine::TouchPhase::Moved, ScreenOfSlice(game, 5), 2);
  EXPECT_EQ(SlicesLeft(game).size(), left);
}

class ErasingBrush : public MinigameFixture {};

TEST_F(ErasingBrush, FollowsTheTouchTurnsOnAAndDAndSizesWithTheWheel) {
  engine::GameObject& camObject = world.CreateObject("Camera");
  camObject.transform.localPosition = {0, 0, -10};
  auto& cam = camObject.AddComponent<engine::Camera>();
  cam.orthographicSize = 3.6f;
  engine::GameObject& film = world.CreateObject("Film");
  film.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Quad(4, 4);
  auto& renderer = film.AddComponent<engine::MeshRenderer>();
  renderer.material = engine::ErasingMaterial("Film");
  renderer.material.SetFloat("_Radius", 0.5f);
  // Gives the touch something to hit: the brush's point is read back from where the finger meets
  // the film.
  film.AddComponent<engine::BoxCollider>().size = {4, 4, 0.1f};
  film.AddComponent<ErasePartOfTexture>().cam = &cam;
  Step(kFrame);
  input().InjectTouch(0, engine::TouchPhase::Began, {740, 410});  // one unit right of and half a unit above the centre
  Step(kFrame);
  const engine::Vector4 at = renderer.material.GetVector("_ObjPos");
  EXPECT_NEAR(at.x, 1, 0.02f);
  EXPECT_NEAR(at.y, 0.5f, 0.02f);
  EXPECT_EQ(at.w, 0);
  input().InjectScroll(1);
  Step(kFrame);
  EXPECT_NEAR(renderer.material.GetFloat("_Radius"), 0.5f + 0.8f, 1e-5f) << "the wheel grows the material's own brush";
  // At 0.8 a notch the radius goes from 1.3 to 0.5, and the next notch would take it to -0.3; it
  // has to stop at 0 and stay there on the third.
  for (int i = 0; i < 3; ++i) {
    input().InjectScroll(-1);
    Step(kFrame);
  }
  EXPECT_EQ(renderer.material.GetFloat("_Radius"), 0) << "never below nothing";
  input().InjectKey(engine::Key::A, true);
  // A second of A turns the film 30 degrees, or half a degree a frame, so the tolerance of 1.5
  // allows for three frames.
  Step(1);
  input().InjectKey(engine::Key::A, false);
  Step(kFrame);
  EXPECT_NEAR(film.transform.localEulerAngles().y, 30, 1.5f);
  input().InjectTouch(0, engine::TouchPhase::Ended, {740, 410});
  // The ended touch gets a frame of its own, so that D is pressed in one with no touch at all.
  Step(kFrame);
  input().InjectKey(engine::Key::D, true);
  Step(kFrame);
  EXPECT_NEAR(film.transform.localEulerAngles().y, 30, 1.5f) << "nothing happens in a frame without a touch";
}

TEST(WireFrame, ATwelveTriangleMeshIsOneStripThroughItsTriangleCorners) {
  engine::Mesh cube;
  // The bits of i are the corner's x, y and z: i = 5 gives (1, 0, 1).
  for (int i = 0; i < 8; ++i) cube.vertices.push_back({static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>(i >> 2)});
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Each face lists its corners in ring order and is split along the diagonal from the first to
  // the third: {0, 1, 3, 2} becomes 0, 1, 3 and 0, 3, 2. Six faces of two triangles make 36
  // indices.
  for (const auto& f : faces) cube.indices.insert(cube.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  const engine::Mesh wire = WireFrameCD::Wireframe(cube);
  EXPECT_EQ(wire.name, "Generated Wireframe");
  EXPECT_EQ(wire.topology, engine::MeshTopology::LineStrip);
  // The strip shares no vertices: the 8 corners are copied out once per index. The loop below
  // indexes up to 35, so a wrong size must end the test here.
  ASSERT_EQ(wire.vertices.size(), 36u);
  for (std::size_t i = 0; i < 36; ++i) {
    EXPECT_EQ(wire.indices[i], static_cast<int>(i));
    EXPECT_EQ(wire.vertices[i], cube.vertices[static_cast<std::size_t>(cube.indices[i])]) << i;
    EXPECT_EQ(wire.uvs[i], (engine::Vector2{0, 1}));
    EXPECT_EQ(wire.normals[i], (engine::Vector3{1, 1, 1}));
  }
}

TEST(WireFrame, DisablingGivesTheMeshAndMaterialBack) {
  // Declared before the world so that it is destroyed after it, the order the fixture keeps too.
  engine::ScopedTestServices services{3};
  engine::World world;
  engine::GameObject& object = world.CreateObject("Model");
  object.SetActive(false);  // set up before it is first enabled
  auto& filter = object.AddComponent<engine::MeshFilter>();
  filter.mesh = engine::Mesh::Quad(1, 1);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.material.mainTexture = "Images/Steel";
  auto& wire = object.AddComponent<WireFrameCD>();
  wire.lineShader = "Unlit/Lines";
  object.SetActive(true);
  EXPECT_EQ(filter.mesh.name, "Generated Wireframe");
  // The quad's two triangles have six corners between them, against the four shared vertices that
  // must come back below.
  EXPECT_EQ(filter.mesh.vertices.size(), 6u);
  EXPECT_EQ(renderer.material.shader, "Unlit/Lines");
  wire.SetEnabled(false);
  EXPECT_EQ(filter.mesh.topology, engine::MeshTopology::Triangles);
  EXPECT_EQ(filter.mesh.vertices.size(), 4u);
  EXPECT_EQ(renderer.material.mainTexture, "Images/Steel");
}

TEST(ErasingMaterial, HidesTheTextureWithinTheRadiusOfThePointOnly) {
  // A 2x2-unit quad at the origin with a 20x20 texture: one texel is a tenth of a unit.
  const engine::Mesh quad = engine::Mesh::Quad(2, 2);
  // Texel i has its centre at -1 + (i + 0.5) x 0.1, so 14 lies at 0.45 and 15 at 0.55, on either
  // side of the point at 0.5.
  auto texture = std::make_shared<const engine::Texture>(20, 20, engine::Color::White());
  engine::ErasingMask mask;
  // Compares pointers, not pixels: with nothing to erase the source itself comes back, without a
  // copy.
  EXPECT_EQ(mask.Apply(texture, quad, quad.vertices, {0, 0, 0}, 0), texture) << "a zero radius erases nothing";
  const auto masked = mask.Apply(texture, quad, quad.vertices, {0.5f, 0.5f, 0}, 0.3f);
  ASSERT_NE(masked, texture);
  EXPECT_EQ(masked->GetPixel(15, 15).a, 0) << "the texel at (0.55, 0.55) lies within 0.3 of the point";
  EXPECT_EQ(masked->GetPixel(14, 14).a, 0);
  EXPECT_EQ(masked->GetPixel(5, 5).a, 1) << "far from the point";
  EXPECT_EQ(masked->GetPixel(19, 15).a, 1) << "0.4 away in x";
  EXPECT_EQ(texture->GetPixel(15, 15).a, 1) << "the source picture stays as it is";
  // The same pointer again shows that the mask keeps its last result and reuses it while its
  // inputs are unchanged.
  EXPECT_EQ(mask.Apply(texture, quad, quad.vertices, {0.5f, 0.5f, 0}, 0.3f), masked) << "nothing changed, nothing redone";
}

}  // namespace
