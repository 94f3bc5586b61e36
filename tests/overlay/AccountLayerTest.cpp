// The web view, the ads and the location step in the game scene over the overlay and a real
// backend: a sign-up in the web view then a sign-in with it, the trays, the full-screen ad and its
// sponsor page, and the location window.
#include "engine/core/Log.h"
#include "engine/location/Location.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/webview/HeadlessWebView.h"
#include "src/account/CurrentVenner.h"
#include "src/ads/DynamicAdManager.h"
#include "src/overlay/WebViewController.h"
#include "tests/net/LocalDeployment.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::DynamicAdManager;
using Quorvell::Venmark::DynamicPopupAd;
using Quorvell::Venmark::VenmarkLayerAd;
using Quorvell::Venmark::WebViewController;

/// The overlay launched with the deployment settings the game has with its own backend.
class AccountLayerTest : public OverlayTest {
 protected:
  // The settings go in before the base class runs, because its SetUp launches the scene and steps
  // the first frame, and the start-up would otherwise run without them.
  void SetUp() override {
    ApplyLocalDeployment(backend);
    OverlayTest::SetUp();
  }

  WebViewController& controller() { return *world().FindObjectOfType<WebViewController>(true); }
  // The cast to a reference throws when the web view is of another kind, so a wrong set-up ends
  // the test here instead of giving a bad reference.
  engine::HeadlessWebView& view() { return dynamic_cast<engine::HeadlessWebView&>(*controller().webView()); }
  /// Waits until the web view has a page and none on its way.
  void PageLoaded() {
    // A page asked for just before gets one frame to start loading. Without it, the page of an
    // earlier visit, already loaded, could satisfy the wait at once.
    Frame();
    ASSERT_TRUE(RunUntil([&] { return !view().loading() && !view().url().empty(); }));
    Frame();
  }
  DynamicAdManager& ads() { return *DynamicAdManager::instance; }

  // As a member it is built before SetUp and so holds the lines of the launch too. A test that
  // launches again and looks for a fresh line has to clear it first.
  engine::LogCapture log;
};

TEST_F(AccountLayerTest, AnAccountMadeInTheWebViewSignsInFromTheOverlay) {
  SecretsSeen().insert("nia-secret-pw");
  Run(1);
  ui().MainButton_OnTap();
  ui().SignInPanel_CreateAccountButton_OnTap();
  PageLoaded();
  EXPECT_EQ(view().url(), backend.address() + "/signup/");
  EXPECT_TRUE(view().visible());
  EXPECT_EQ(Label("WebHeader/Title"), "CREATE ACCOUNT");
  ASSERT_TRUE(view().SubmitForm({{"email", "nia@example.com"}, {"password", "nia-secret-pw"}, {"firstName", "Nia"},
                                 {"lastName", "Okafor"}, {"zip", "10007"}}));
  // The page reports the new account through its script callback, and the log line shows that the
  // call arrived. Closing the view and signing in before that could run ahead of the sign-up.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("CallFromJS[account-created]"); }));
  controller().CloseWebButton_OnClick();
  Run(0.5f);
  EXPECT_FALSE(view().visible());

  SignIn("nia@example.com", "nia-secret-pw");
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
  EXPECT_EQ(Quorvell::Venmark::CurrentVenner::firstName, "Nia");
  EXPECT_EQ(Quorvell::Venmark::CurrentVenner::zipCode, "10007");
  // The sign-in asks for every ad again, with the player's ZIP.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("User Logged In") && log.Contains("\"zip\": \"10007\""); }));
}

TEST_F(AccountLayerTest, TraysSlideOutWithDownloadedPicturesAfterTwoSecondsOfRealTimeEvenWhilePaused) {
  // With the scale at zero, scaled time stands still, so a tray that waited in game time would
  // never come out and the wait below would run into its limit of 5 seconds, or 300 frames.
  engine::Time().timeScale = 0;  // the wait runs in real time
  Run(1);
  EXPECT_FALSE(Showing("TrayAd1"));
  ASSERT_TRUE(RunUntil([&] { return Showing("TrayAd1") && Showing("TrayAd2"); }, 5));
  auto& tray = Get<VenmarkLayerAd>("TrayAd1");
  // A tray can hold its default picture before the download is done, so the wait looks for the
  // backend's path in the picture's name and not just for a picture.
  ASSERT_TRUE(RunUntil([&] { return tray.loadedMainImage && tray.loadedMainImage->name.find("/pictures/ads/") != std::string::npos; }));
  EXPECT_EQ(Get<engine::RawImage>("TrayAd1/Picture").loadedTexture(), tray.loadedMainImage);
  EXPECT_EQ(tray.loadedSponsorURL, backend.address() + "/sponsors/steelworks");
  engine::Time().timeScale = 1;
}

TEST_F(AccountLayerTest, AGameStartedBeforeTheTraysCameOutKeepsThemAway) {
  Run(1);
  // One second in, the trays are still within their two-second wait, so this call has to cancel a
  // start that is pending. The two seconds that follow reach second three, past the moment they
  // were due.
  ads().HideMainMenuAds();  // what the start button does
  Run(2);
  EXPECT_FALSE(Showing("TrayAd1"));
  EXPECT_FALSE(Find("TrayAd1").activeSelf());
}

TEST_F(AccountLayerTest, ATrayWithoutAnyPictureStaysAwayWhenTheTraysComeOut) {
  // SetUp has already launched once. This second launch changes the tray between the loading of
  // the scene and its first frame, so the tray starts with no default picture and an id that
  // brings none.
  Launch([&] {
    auto& tray = Get<VenmarkLayerAd>("TrayAd2");
    tray.defaultMainImage.clear();
    tray.AdID = "NoSuchAd";  // the backend has no such ad: no picture ever loads
  });
  // 3.5 seconds are 210 frames: the two-second wait and then time for the slide. The first tray
  // serves as the control, showing that the trays did come out.
  Run(3.5f);
  EXPECT_TRUE(Showing("TrayAd1"));
  EXPECT_FALSE(Find("TrayAd2").activeSelf());
  // Asking again without a delay must not bring the empty tray out either, so the check for a
  // picture has to hold for a later call as well as for the first.
  ads().ShowMainMenuAds(0);
  Run(0.2f);
  EXPECT_FALSE(Find("TrayAd2").activeSelf());
}

TEST_F(AccountLayerTest, TheFullScreenAdOpensItsSponsorPageInTheWebViewAndLeavesTheDarkenerForAnOpenMenu) {
  Run(1);
  ads().SearchForAds();
  // Calling the update directly spares the test the half second that a search otherwise takes
  // before its requests go out.
  ads().UpdateAdData();
  auto& window = Get<DynamicPopupAd>("FullScreenAd");
  // The ad's picture has to be in before the ad is shown; the file name tells the downloaded one
  // from a default.
  ASSERT_TRUE(RunUntil([&] { return window.loadedMainImage && window.loadedMainImage->name.find("FullScreenAd1/main.png") != std::string::npos; }));
  ads().ShowFullScreenAd("FullScreenAd1");
  EXPECT_TRUE(ads().FullScreenAdIsActive());
  EXPECT_TRUE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);

  window.Visit_OnClick();
  PageLoaded();
  EXPECT_EQ(view().url(), backend.address() + "/sponsors/apprenticeships");
  EXPECT_NE(view().page().find("Learn a trade: apprenticeships open near you."), std::string::npos);
  EXPECT_EQ(Label("WebHeader/Title"), "Learn a trade: apprenticeships open near you.");
  controller().CloseWebButton_OnClick();

  ui().MainButton_OnTap();  // the sign-in panel is up behind the ad
  // The darkener is shared by the ad and the menus. Closing the ad may lift it only when no panel
  // needs it, and here the sign-in panel still does, so it must go on blocking taps.
  window.HideAd();
  Run(0.5f);
  EXPECT_FALSE(ads().FullScreenAdIsActive());
  EXPECT_TRUE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);

  // A badge pop-up over a full-screen ad brings the ad's own closer.
  ads().ShowFullScreenAd("FullScreenAd1");
  // The pop-up is shown through its panel alone, without an earned badge, since only its effect on
  // the ad underneath matters here.
  Get<Quorvell::Venmark::UI::SimplePanel>("BadgePopup").Show();
  Frame();
  EXPECT_TRUE(Find("FullScreenAd/WindowCloser").activeSelf());
  window.HideAd();
  EXPECT_FALSE(Find("FullScreenAd/WindowCloser").activeSelf());

  ads().ShowFullScreenAd("NoSuchAd");
  EXPECT_TRUE(log.Contains("No full-screen ad found for: NoSuchAd"));
}

TEST_F(AccountLayerTest, TheWebPagesComeInTheLanguagePickedInTheMenuAndTheirFormsKeepIt) {
  Run(1);
  // The choice reaches the backend through the address: Spanish adds "?lang=es", while English,
  // picked further down, leaves the address without a query.
  Get<engine::Button>("MainMenuPanel/SpanishButton").onClick.Invoke();
  ui().SignInPanel_CreateAccountButton_OnTap();
  PageLoaded();
  EXPECT_EQ(view().url(), backend.address() + "/signup/?lang=es");
  EXPECT_NE(view().page().find("<h1>Crear una cuenta</h1>"), std::string::npos) << view().page();
  // "short" has five characters and the page wants eight, so the form comes back with an error.
  // That answer is a new page, and its Spanish text shows that the form passed the language on.
  ASSERT_TRUE(view().SubmitForm({{"email", "nia@example.com"}, {"password", "short"}, {"firstName", "Nia"}, {"lastName", "Okafor"}}));
  PageLoaded();
  EXPECT_NE(view().page().find("La contraseña necesita al menos 8 caracteres."), std::string::npos) << view().page();
  controller().CloseWebButton_OnClick();

  Get<engine::Button>("MainMenuPanel/EnglishButton").onClick.Invoke();
  ui().SignInPanel_CreateAccountButton_OnTap();
  PageLoaded();
  EXPECT_EQ(view().url(), backend.address() + "/signup/");
  EXPECT_NE(view().page().find("<h1>Create an account</h1>"), std::string::npos);
}

TEST_F(AccountLayerTest, TheBadgePageAndTheCertificateMailNameTheGame) {
  Run(1);
  SignInAnn();
  ui().BadgeButton_OnTap();
  PageLoaded();
  EXPECT_NE(view().page().find("Game: Bridge Trades"), std::string::npos) << view().page();
  EXPECT_EQ(view().page().find("quorvellgames"), std::string::npos);
  controller().CloseWebButton_OnClick();
  // The button starts a request and returns, so the mail can be looked for only once the
  // notification is up.
  ui().SendEmailCertificateButtonAll_OnClick();  // this game's certificate
  ASSERT_TRUE(RunUntil([&] { return Showing("CertificateNotification"); }));
  const auto outbox = backend.server().store().Outbox();
  // This has to be an assertion that ends the test, because the next line reads the first mail and
  // an empty outbox has none.
  ASSERT_EQ(outbox.size(), 1u);
  EXPECT_NE(outbox[0].body.find("certificate for Bridge Trades"), std::string::npos) << outbox[0].body;
}

TEST_F(AccountLayerTest, ThePasswordPageIsTitledByTheButtonThatOpensIt) {
  Run(1);
  SignInAnn();
  // Both buttons lead to the same address, so the header's title is the only thing here that tells
  // the two ways in apart.
  const std::pair<const char*, const char*> buttons[] = {{"SignInPanel/ForgotPasswordButton", "FORGOT PASSWORD"},
                                                         {"MainMenuPanel/ChangePasswordButton", "CHANGE PASSWORD"}};
  for (const auto& [button, title] : buttons) {
    Get<engine::Button>(button).onClick.Invoke();
    PageLoaded();
    EXPECT_EQ(view().url(), backend.address() + "/changepassword");
    EXPECT_EQ(Label("WebHeader/Title"), title) << button;
    controller().CloseWebButton_OnClick();
  }
}

TEST_F(AccountLayerTest, TheFullScreenAdClosesWithItsCloseButtonOrWithEscape) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "close button");
    // Each way of closing gets a launch of its own, so the second round cannot pass on what the
    // first one left behind.
    Launch();
    Run(1);
    ads().SearchForAds();
    Run(1);  // the search's half second
    ads().ShowFullScreenAd("FullScreenAd1");
    Run(0.5f);
    ASSERT_TRUE(ads().FullScreenAdIsActive());
    auto& close = Get<engine::Button>("FullScreenAd/CloseButton");
    // The click below is raised on the button's event and not by a pointer, so it would work on a
    // hidden or disabled button too. This line checks that a player could really press it.
    ASSERT_TRUE(Find("FullScreenAd/CloseButton").ActiveInHierarchy() && close.interactable);
    if (byKey) {
      world().Service<engine::Input>().InjectKey(engine::Key::Escape, true);
      // The key must stay down for a whole frame, because input is read as the world steps;
      // pressed and released between two frames, it could go unnoticed.
      Frame();
      world().Service<engine::Input>().InjectKey(engine::Key::Escape, false);
    } else {
      close.onClick.Invoke();
    }
    Run(0.5f);
    EXPECT_FALSE(ads().FullScreenAdIsActive());
    EXPECT_FALSE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);
  }
}

TEST_F(AccountLayerTest, AFixedLocationAsksOnceThenShowsItsZipAndSendsItWithTheAds) {
  // The provider is set before a new launch, because the start-up decides whether to ask for
  // permission and the launch in SetUp ran without this position.
  engine::Location::SetProvider(std::make_unique<engine::FixedLocation>(engine::GeoPosition{30.27f, -97.74f}));
  Launch();
  Run(0.5f);
  ASSERT_TRUE(Showing("LocationPermissionWindow"));
  ui().LocationPermissionAllow_OnTap();
  ASSERT_TRUE(RunUntil([&] { return Label("ZipDebug") == "78701"; }));
  ads().SearchForAds();
  ads().UpdateAdData();
  // The position 30.27, -97.74 gives ZIP 78701 in the label first. The search is made after that,
  // so its request can carry the ZIP, and the log shows the body that was sent.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("\"adid\": \"FullScreenAd1\",\"zip\": \"78701\""); }));

  // The answer is kept: the next launch asks no more and goes straight to the fix.
  log.Clear();
  // The log was emptied just before, so the line about the permission can come only from this
  // launch, which runs on the same data folder.
  Relaunch();
  Run(0.5f);
  EXPECT_FALSE(Showing("LocationPermissionWindow"));
  EXPECT_TRUE(log.Contains("ACCESS_FINE_LOCATION is already permitted!!"));
  // The provider is set for the whole process and not for this test's world, so it is taken out
  // again before other tests run.
  engine::Location::SetProvider(nullptr);
}

TEST_F(AccountLayerTest, NotNowIsKeptAndTheNextLaunchesDoNotAskAgain) {
  engine::Location::SetProvider(std::make_unique<engine::FixedLocation>(engine::GeoPosition{30.27f, -97.74f}));
  Launch();
  Run(0.5f);
  ASSERT_TRUE(Showing("LocationPermissionWindow"));
  Get<engine::Button>("LocationPermissionWindow/DenyButton").onClick.Invoke();
  Run(0.5f);
  EXPECT_FALSE(Showing("LocationPermissionWindow"));
  // Two launches are needed: the first shows that the refusal was stored, the second that reading
  // it did not use it up.
  for (int launch = 0; launch < 2; ++launch) {
    log.Clear();
    Relaunch();
    Run(0.5f);
    EXPECT_FALSE(Showing("LocationPermissionWindow")) << "launch " << launch;
    EXPECT_TRUE(log.Contains("ACCESS_FINE_LOCATION id NOT permitted..."));
  }
  engine::Location::SetProvider(nullptr);
}

}  // namespace
}  // namespace bt::testing
