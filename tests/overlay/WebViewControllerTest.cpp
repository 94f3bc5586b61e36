// The overlay's web view controller and link launcher over the headless web view and the local
// backend's profile site.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/webview/HeadlessWebView.h"
#include "src/account/CurrentVenner.h"
#include "src/net/WebComms.h"
#include "src/overlay/OpenURL.h"
#include "src/overlay/WebViewController.h"
#include "tests/net/AccountLayerReset.h"
#include "tests/net/LocalDeployment.h"
#include "tests/server/TestBackend.h"
#include "tests/support/AwaitCondition.h"
#include "tests/support/TransferFrame.h"

namespace bt::testing {
namespace {

using Quorvell::Venmark::OpenURL;
using Quorvell::Venmark::WebViewController;

// Drives a real controller in a small world of its own, without the overlay scene. Each test opens
// an address and calls Settle to let the load finish before it looks at the view, the icon or the
// log.
class WebViewControllerTest : public ::testing::Test {
 protected:
  WebViewControllerTest() {
    // The account layer's token and profile are static, so they are cleared before and after each
    // test to keep one test's player out of the next.
    bt::testing::ResetAccountLayer();
    ApplyLocalDeployment(backend);
    engine::GameObject& overlay = world.CreateObject("Overlay");
    controller = &overlay.AddComponent<WebViewController>();
    icon = &world.CreateObject("BackIcon", &overlay.transform).AddComponent<engine::Image>();
    // The icon and its two sprites are in place before the first step, in which the controller
    // starts.
    controller->backButtonIcon = icon;
    controller->backButtonActive = "Overlay/back-active";
    controller->backButtonInactive = "Overlay/back-inactive";
    world.Step(1.0f / 60);  // Start makes the view
  }
  ~WebViewControllerTest() override { bt::testing::ResetAccountLayer(); }

  // Valid only after that first step, since the view does not exist before. A view of another kind
  // makes the cast throw.
  [[nodiscard]] engine::HeadlessWebView& view() const { return dynamic_cast<engine::HeadlessWebView&>(*controller->webView()); }
  // Steps the world until the load has ended, well or badly. A failed ASSERT in here leaves only
  // this helper, so the test calling it goes on.
  void Settle() {
    ASSERT_TRUE(AwaitCondition([this] { return !view().loading(); }, [this] { TransferFrame(world); },
                               [] { return std::string("the page is still loading"); }));
    world.Step(1.0f / 60);  // the frame hooks see the loaded page
  }

  // Members are destroyed in reverse order: the world goes before the backend and the services it
  // uses, and the log, made first, hears all of them to the end.
  engine::LogCapture log;
  engine::ScopedTestServices services;
  TestBackend backend;
  engine::World world;
  WebViewController* controller = nullptr;
  engine::Image* icon = nullptr;
};

TEST_F(WebViewControllerTest, BlanksBecomePercentTwentyAndTheFirstPageHasNoBack) {
  controller->OpenURL(backend.address() + "/games?from=main menu", "Games");
  EXPECT_EQ(controller->startURL(), backend.address() + "/games?from=main%20menu");
  EXPECT_FALSE(view().visible()) << "shown before the page loaded";
  Settle();
  EXPECT_TRUE(view().visible());
  EXPECT_EQ(controller->currentURL(), controller->startURL());
  EXPECT_EQ(icon->sprite, "Overlay/back-inactive");

  // A second page of the same opening can go back; going back ends on the first page again.
  view().Load(backend.address() + "/");
  Settle();
  EXPECT_EQ(icon->sprite, "Overlay/back-active");
  controller->BackButton_OnClick();
  Settle();
  EXPECT_EQ(controller->currentURL(), controller->startURL());
  EXPECT_EQ(icon->sprite, "Overlay/back-inactive");
}

TEST_F(WebViewControllerTest, AViewClosedBeforeItsFirstPageLoadedStaysHidden) {
  controller->OpenURL(backend.address() + "/signup/", "Sign up");
  // Closing while the page is still loading is the delicate case: the load that finishes
  // afterwards must not bring the view up.
  controller->CloseWebButton_OnClick();
  EXPECT_TRUE(controller->closedWebview());
  EXPECT_TRUE(controller->currentURL().empty());
  Settle();
  EXPECT_FALSE(view().visible());
  EXPECT_EQ(view().url(), backend.address() + "/") << "the home page is loaded on close";

  // Shown anyway by someone else: the frame guard hides it.
  view().SetVisible(true);
  world.Step(1.0f / 60);
  EXPECT_FALSE(view().visible());
}

// The view keeps its history across openings, so its CanGoBack alone would lead from the games
// page back to the home page of the earlier opening. The controller has to stop at the first page
// of the present one.
TEST_F(WebViewControllerTest, BackDoesNothingOnTheFirstPageOfALaterOpening) {
  controller->OpenURL(backend.address() + "/", "Home");
  Settle();
  controller->OpenURL(backend.address() + "/games", "Games");
  Settle();
  ASSERT_TRUE(view().CanGoBack());  // the history of the earlier opening
  controller->BackButton_OnClick();
  Settle();
  EXPECT_EQ(view().url(), backend.address() + "/games");
}

TEST_F(WebViewControllerTest, TheProfilePageLoadsSignedInAndItsTokenIsMaskedInTheLog) {
  const bt::server::Player ann = backend.AddPlayer("ann@example.com", "correct horse");
  // The token comes straight from the backend's store, so the profile page accepts it without a
  // sign-in through the client.
  const std::string token = backend.server().store().IssueTokens(ann.id, backend.now).accessToken;
  Quorvell::Net::WebComms::accessToken = token;
  controller->OpenURL(backend.address() + "/profile/" + token + "?browser=plugin", "Profile");
  Settle();
  // The player's address on the page shows that the full token reached the server; the masking is
  // for the log alone.
  EXPECT_NE(view().page().find("ann@example.com"), std::string::npos);
  EXPECT_TRUE(log.Contains("CallOnLoaded[" + backend.address() + "/profile/***?browser=plugin]"));
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(WebViewControllerTest, AFailedProfileLoadLogsItsAddressWithTheTokenMasked) {
  const bt::server::Player ann = backend.AddPlayer("ann@example.com", "correct horse");
  const std::string token = backend.server().store().IssueTokens(ann.id, backend.now).accessToken;
  // Taken while the backend runs, since the expected log line still needs it after the stop.
  const std::string address = backend.address();
  backend.Stop();
  // Signed out by now: the token on the page is no longer the one the client holds.
  controller->OpenURL(address + "/profile/" + token + "?browser=plugin", "Profile");
  Settle();
  // The client holds no token here, so the masking cannot work by comparing with it and has to go
  // by the shape of the address.
  EXPECT_TRUE(log.Contains("CallOnError[" + address + "/profile/***?browser=plugin: ")) << "no masked load error";
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(WebViewControllerTest, SponsorLinksOfOtherSitesGoToTheBrowserAndScriptFileAndDataLinksNowhere) {
  auto& link = world.CreateObject("Sponsor").AddComponent<OpenURL>();
  // The list of opened addresses is static and may still hold entries from other tests.
  engine::Device::ClearOpenedUrls();
  for (const char* refused : {"javascript:alert(document.cookie)", "file:///etc/passwd",
                              "data:text/html,<form><input/name=password></form>", "mailto:a@example.com?attach=/etc/passwd"}) {
    link.URL = refused;
    link.Launch();
    EXPECT_TRUE(log.Contains(std::string("Not opening '") + refused + "'")) << refused;
  }
  link.URL = "https://sponsor.example.org/offer";
  link.Launch();
  // Comparing the whole list also proves that none of the refused links got as far as the browser.
  EXPECT_EQ(engine::Device::openedUrls(), std::vector<std::string>{"https://sponsor.example.org/offer"});
  // Nor did any link touch the view: no address was set, nothing is loading, and it stays hidden.
  EXPECT_TRUE(controller->startURL().empty()) << controller->startURL();
  EXPECT_FALSE(view().loading());
  Settle();
  EXPECT_TRUE(view().url().empty()) << view().url();
  EXPECT_FALSE(view().visible());
}

TEST_F(WebViewControllerTest, PageMessagesAndLoadErrorsAreLogged) {
  controller->OpenURL(backend.address() + "/signup/", "Sign up");
  Settle();
  // The page reports back only after its form has been accepted, so the form is filled in and sent
  // as a player would do it.
  ASSERT_TRUE(view().SubmitForm(
      {{"email", "ann@example.com"}, {"password", "correct horse"}, {"firstName", "Ann"}, {"lastName", "Lee"}}));
  Settle();
  EXPECT_TRUE(log.Contains("CallFromJS[account-created]"));
  ASSERT_TRUE(engine::AllowSiteInView("https://127.0.0.1:1"));  // a site of the view that never answers
  controller->OpenURL("https://127.0.0.1:1/", "Nowhere");
  Settle();
  EXPECT_TRUE(log.Contains("CallOnError[https://127.0.0.1:1/: "));
}

TEST(WebViewMargins, EachTermIsTruncatedOnItsOwn) {
  struct Case {
    // header is in canvas units and scale turns it into pixels. pixels is the screen's height and
    // safeTop the fraction of it at which the safe area ends, so 1 means that nothing is cut off
    // at the top.
    float header, scale, pixels, safeTop;
    int top;
  };
  const Case cases[] = {
      {80, 1.0f, 720, 1.0f, 80},        // no notch
      {80, 1.5f, 1080, 0.95f, 174},     // 120 + a 54-pixel notch band
      {49.6f, 1.0f, 1000, 0.9494f, 99}, // 49.6 + 50.6 is 100 as one sum, 49 + 50 truncated apart
      {0, 2.0f, 800, 1.0f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebViewController::TopMargin(c.header, c.scale, c.pixels, c.safeTop), c.top) << c.header << " " << c.safeTop;
}

TEST_F(WebViewControllerTest, TheMarginsFollowTheHeaderTheCanvasAndTheSafeArea) {
  engine::GameObject& canvasObject = world.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  engine::GameObject& header = world.CreateObject("Header", &canvasObject.transform);
  header.transform.rect.emplace();
  header.transform.rect->sizeDelta = {100, 90};
  engine::GameObject& safe = world.CreateObject("Safe", &canvasObject.transform);
  safe.transform.rect.emplace();
  // The safe area ends at nine tenths of the height, which leaves the top tenth to the notch.
  safe.transform.rect->anchorMax = {1, 0.9f};
  controller->webViewCanvas = &canvas;
  controller->header = &header;
  controller->safeArea = &safe;
  controller->OpenURL(backend.address() + "/", "Home");
  const float pixels = canvas.size().y * canvas.scaleFactor();
  // The expected value comes from TopMargin itself, whose arithmetic has its own test; this one
  // checks that the controller feeds it the header's height, the canvas scale and the safe area.
  // At scale 1 and 800 pixels it would be 90 + 80 = 170.
  EXPECT_EQ(view().margins(), (engine::WebViewMargins{0, WebViewController::TopMargin(90, canvas.scaleFactor(), pixels, 0.9f), 0, 0}));
  EXPECT_GT(view().margins().top, 90);
}

struct LaunchCase {
  const char* name;
  const char* zip;
  bool zipCodeRedirect;
  const char* expected;  // TOKEN stands for the access token
};
// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }

class Launch : public ::testing::TestWithParam<LaunchCase> {
 protected:
  // The test sets the static token and ZIP, which must not reach the next case.
  ~Launch() override { bt::testing::ResetAccountLayer(); }
};

// The ZIP is attached whole, under the name threeDigitZip, and only from five characters on:
// \"78701\" goes in, while \"7870\" is left out and the token follows alone. Without
// zipCodeRedirect the address stays as it is, with no token either.
TEST_P(Launch, AttachesAZipOfFiveOrMoreCharactersAndThenTheToken) {
  Quorvell::Net::WebComms::accessToken = "tok123";
  Quorvell::Venmark::CurrentVenner::zipCode = GetParam().zip;
  engine::World world;
  auto& link = world.CreateObject("Link").AddComponent<OpenURL>();
  link.URL = "https://site/badges";
  link.zipCodeRedirect = GetParam().zipCodeRedirect;
  EXPECT_EQ(link.LaunchAddress(), GetParam().expected);
}

// The last argument names each test after its case, so the names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Zips, Launch,
    ::testing::Values(LaunchCase{"NoZip", "", true, "https://site/badges?vennerToken=tok123"},
                      LaunchCase{"FiveDigits", "78701", true, "https://site/badges?threeDigitZip=78701&vennerToken=tok123"},
                      LaunchCase{"FourCharacters", "7870", true, "https://site/badges?vennerToken=tok123"},
                      LaunchCase{"NoRedirect", "78701", false, "https://site/badges"}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

TEST_F(WebViewControllerTest, LaunchOpensInTheViewOrRawInTheBrowser) {
  auto& link = world.CreateObject("Link").AddComponent<OpenURL>();
  link.URL = backend.address() + "/games";
  link.pageTitle = "Games";
  link.Launch();
  EXPECT_EQ(controller->startURL(), backend.address() + "/games");

  engine::Device::ClearOpenedUrls();
  // A raw link goes to the browser whatever its site, and leaves the page open in the view alone.
  link.raw = true;
  link.URL = "https://example.com/sponsors/steelworks";
  link.Launch();
  EXPECT_EQ(engine::Device::openedUrls(), std::vector<std::string>{"https://example.com/sponsors/steelworks"});
  // The log names only the site, without the path that was opened.
  EXPECT_TRUE(log.Contains("Opening in the browser: https://example.com (headless: not run)"));
  // Opens the controller's own page, which is still the games page from the first launch.
  controller->OpenURLInBrowser();
  EXPECT_EQ(engine::Device::openedUrls().back(), backend.address() + "/games");
}

}  // namespace
}  // namespace bt::testing
