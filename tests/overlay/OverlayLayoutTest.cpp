// The overlay's look where it meets the game: on a 4:3 screen (960 x 720 scene units, the
// narrowest the game is played at) the banner, trays and panels leave each other and the game's
// start menu and end scene readable; the dims and the web header cover what they should.
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayout.h"
#include "src/scoring/EndSceneController.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

class FourThreeLayout : public OverlayTest {
 protected:
  FourThreeLayout() { displaySize = {960, 720}; }

  /// The screen rectangle of the object at `path` (from the scene's top).
  engine::Rect Area(const std::string& path) {
    const engine::GameObject* object = world().FindObject(path);
    if (!object) throw std::runtime_error("no object " + path);
    return engine::ScreenRectOf(*object).value();
  }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(FourThreeLayout, TheTraysLeaveTheTitleAndTheBannerLeavesTheSignInFormTheMenuAndTheBadge) {
  Run(3.5f);  // the trays are out
  ASSERT_TRUE(Showing("TrayAd1") && Showing("TrayAd2"));
  const engine::Rect subtitle = Area("/UI/StartPanel/TitleBoard/Tagline");
  const engine::Rect banner = Area(std::string(kOverlay) + "/Banner");
  for (const char* tray : {"TrayAd1", "TrayAd2"}) {
    EXPECT_FALSE(Overlap(Area(std::string(kOverlay) + "/" + tray), subtitle)) << tray;
    EXPECT_FALSE(Overlap(Area(std::string(kOverlay) + "/" + tray), banner)) << tray;
  }
  for (const char* panel : {"SignInPanel", "MainMenuPanel", "BadgePopup"})
    EXPECT_FALSE(Overlap(Area(std::string(kOverlay) + "/" + panel), banner)) << panel;
}

TEST_F(FourThreeLayout, AWebPagesTitleRunsUnderNoneOfTheHeadersButtons) {
  const engine::Rect title = Area(std::string(kOverlay) + "/WebHeader/Title");
  for (const char* button : {"BackButton", "BrowserButton", "CloseButton"})
    EXPECT_FALSE(Overlap(title, Area(std::string(kOverlay) + "/WebHeader/" + button))) << button;
}

TEST_F(FourThreeLayout, TheTraysGoWhenTheEndSceneComesUpOverTheirEdge) {
  Run(3.5f);
  ASSERT_TRUE(Showing("TrayAd1"));
  world().FindObject("/EndScene")->SetActive(true);
  Run(0.1f);  // its first frame resets it
  auto* end = world().FindObject("/EndScene")->GetComponent<EndSceneController>();
  // As the game manager brings in the end scene after a game over.
  end->StartRoutine(end->showScoreElements(1, 0, 0, 0, 0, true, "120"));
  Run(1.5f);
  EXPECT_FALSE(Find("TrayAd1").ActiveInHierarchy());
  EXPECT_FALSE(Find("TrayAd2").ActiveInHierarchy());
}

/// The opacity (0 to 255) of the pixel at (x, y) of `picture`, row 0 at the top.
int Alpha(const engine::Texture& picture, int x, int y) { return picture.pixels()[(y * picture.width() + x) * 4 + 3]; }

// A square dim over a rounded panel shows as a dark box around it: the dims over the sign-in form
// are as clear at its corners as the form's frame is.
TEST_F(OverlayTest, TheDimsOverTheSignInFormTakeItsRoundedShape) {
  const auto frame = engine::LoadTexture(world(), Get<engine::Image>("SignInPanel/Frame").sprite);
  for (const char* dim : {"SignInPanel/ErrorPanel/Backdrop", "SignInPanel/LoadingPanel/Backdrop"}) {
    const auto shade = engine::LoadTexture(world(), Get<engine::Image>(dim).sprite);
    for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
      const int x = static_cast<int>(u * (shade->width() - 1)), y = static_cast<int>(v * (shade->height() - 1));
      const int fx = static_cast<int>(u * (frame->width() - 1)), fy = static_cast<int>(v * (frame->height() - 1));
      EXPECT_LE(Alpha(*shade, x, y), Alpha(*frame, fx, fy) + 8) << dim << " at corner " << u << "," << v;
    }
  }
}

// The page starts right below the web view's header: a header with a clear bottom edge lets the
// game show between the two.
TEST_F(OverlayTest, TheWebHeaderIsOpaqueDownToItsBottomEdge) {
  const auto& header = Get<engine::Image>("WebHeader");
  ASSERT_FLOAT_EQ(header.color.a, 1.0f);
  if (header.sprite.empty()) return;  // plain colour
  const auto picture = engine::LoadTexture(world(), header.sprite);
  for (int x = picture->width() / 8; x < picture->width() * 7 / 8; ++x)
    ASSERT_EQ(Alpha(*picture, x, picture->height() - 1), 255) << "column " << x;
}

}  // namespace
}  // namespace bt::testing
