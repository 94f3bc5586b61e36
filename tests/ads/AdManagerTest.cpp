// The ad manager and its slots against the local backend's ads and pictures.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpClient.h"
#include "engine/http/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "src/account/CurrentVenner.h"
#include "engine/render/MeshRenderer.h"
#include "src/ads/DynamicAdManager.h"
#include "src/ads/ExampleOfRendererBasedAd.h"
#include "src/ads/SiteSafetyDynamicAd.h"
#include "src/net/WebComms.h"
#include "tests/net/AccountLayerReset.h"
#include "tests/net/LocalDeployment.h"
#include "tests/server/TestBackend.h"
#include "tests/support/AwaitCondition.h"
#include "tests/support/GameSceneFile.h"
#include "tests/support/TransferFrame.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::DynamicAdManager;
using Quorvell::Venmark::SiteSafetyDynamicAd;

// Member order matters: the log is built first, so it sees what the constructor body sets off, and
// the world, declared after the backend and services, is destroyed before them. Tests add slots,
// run SearchAndFill, then compare the slots' loaded fields with their defaults.
class AdManagerTest : public ::testing::Test {
 protected:
  // The account layer is static and outlives a test, so it is reset before the backend's address
  // is applied and WebComms starts. The manager comes last and is then handed to WebComms by
  // pointer; the world keeps owning it.
  AdManagerTest() {
    bt::testing::ResetAccountLayer();
    ApplyLocalDeployment(backend);
    WebComms::Init();
    manager = &world.CreateObject("Ads").AddComponent<DynamicAdManager>();
    manager->useLocationServices = false;
    WebComms::adManager = manager;  // as the overlay's composition root connects it
    world.Step(1.0f / 60);  // the manager's start-up refresh, with no slot found yet
  }
  // The body runs before the members are destroyed, so the static account state is reset while the
  // world and the manager in it still exist.
  ~AdManagerTest() override { bt::testing::ResetAccountLayer(); }

  // Makes a new object on each call, even for an id already in use, which is how two slots come to
  // share one ad. The fields are set before the slot's first frame, when it takes its defaults, so
  // a caller steps the world before reading the loaded fields.
  SiteSafetyDynamicAd& Slot(const std::string& adId) {
    auto& slot = world.CreateObject("Slot " + adId).AddComponent<SiteSafetyDynamicAd>();
    slot.AdID = adId;
    slot.defaultText = "Built-in text";
    slot.defaultSponsorURL = "https://example.com/default";
    slot.defaultMainImage = "Images/Background_MainMenu";
    return slot;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) TransferFrame(world);
  }
  /// Frames until `done` holds; a failure when the answers behind it never come.
  ::testing::AssertionResult RunUntil(const std::function<bool()>& done) {
    // The second callback advances the world between checks, and the third words the failure,
    // telling an unanswered ad request from a transfer still under way.
    return AwaitCondition(done, [this] { TransferFrame(world); }, [] {
      return std::to_string(WebComms::adHashStringMap.size()) + " ad answers awaited" +
             (engine::HttpClient::Instance().Pending() ? ", a transfer pending" : ", no transfer pending");
    });
  }
  /// Searches for the slots and asks for their ads, then waits until every answer and picture is in.
  void SearchAndFill() {
    manager->SearchForAds();
    manager->UpdateAdData();
    Frames(40);  // the search's half second and the refresh behind it
    // With no registered ids nothing would be requested, and the wait below would hold at once and
    // prove nothing. A failed assertion here leaves this helper, not the test that called it.
    ASSERT_FALSE(manager->registeredAdIds().empty());
    // Both halves are needed: an answered ad leaves the map while its pictures may still be
    // downloading.
    ASSERT_TRUE(RunUntil([] { return WebComms::adHashStringMap.empty() && !engine::HttpClient::Instance().Pending(); }));
    Frames(10);
  }
  /// Ad requests sent for `adId`, by the backend client's own log line.
  [[nodiscard]] int Requests(const std::string& adId) const {
    // Adds 1 for a line with the prefix and the quoted id. The closing quote is part of the
    // search, so MainMenuAd1 would not match MainMenuAd10.
    int count = 0;
    for (const engine::LogLine& line : log.Lines())
      count += line.text.starts_with("Ad Request: ") && line.text.find("\"adid\": \"" + adId + "\"") != std::string::npos;
    return count;
  }

  engine::LogCapture log;
  engine::ScopedTestServices services;
  TestBackend backend;
  engine::World world;
  DynamicAdManager* manager = nullptr;
};

TEST_F(AdManagerTest, TwoSlotsWithOneIdMakeOneRequestAndBothShowTheAdWithItsPictures) {
  auto& first = Slot("MainMenuAd1");
  auto& second = Slot("MainMenuAd1");
  auto& other = Slot("FullScreenAd1");
  Frames(2);
  // Kept to tell the downloaded picture from the built-in one, which the slot already shows before
  // the search.
  const auto defaultPicture = first.loadedMainImage;
  ASSERT_TRUE(defaultPicture);
  SearchAndFill();

  // Two slots share this id, so a count of 2 would mean one request per slot instead of one per
  // id.
  EXPECT_EQ(Requests("MainMenuAd1"), 1);
  EXPECT_EQ(Requests("FullScreenAd1"), 1);
  for (auto* slot : {&first, &second}) {
    EXPECT_EQ(slot->loadedText, "Steel beams cut to length, delivered to your site.");
    EXPECT_EQ(slot->loadedSponsorURL, backend.address() + "/sponsors/steelworks");
    ASSERT_TRUE(slot->loadedMainImage);
    EXPECT_NE(slot->loadedMainImage, defaultPicture);
    // A downloaded picture is named after its address, so the name shows which file the slot
    // received.
    EXPECT_NE(slot->loadedMainImage->name.find("/pictures/ads/MainMenuAd1/main.png"), std::string::npos);
    ASSERT_TRUE(slot->loadedSecondaryImage);
    EXPECT_NE(slot->loadedSecondaryImage->name.find("/zoom.png"), std::string::npos);
  }
  EXPECT_EQ(other.loadedText, "Learn a trade: apprenticeships open near you.");

  // A second refresh finds every id cached and asks for none.
  manager->UpdateAdData();
  Frames(5);
  EXPECT_EQ(Requests("MainMenuAd1"), 1);
}

TEST_F(AdManagerTest, TheSponsorSitesOfTheAdsShowInTheViewAndOtherLinksDoNot) {
  // Stored before the search, so the answers carry these sponsor links.
  backend.server().store().PutAd({"MainMenuAd1", "Rebar", "https://sponsor.example.org/offer"});
  backend.server().store().PutAd({"MainMenuAd2", "Boots", "https://shop.example.net/boots"});
  Slot("MainMenuAd1");
  Slot("MainMenuAd2");
  // Before the ad arrives the same link goes to the browser, which shows that the ad is what moves
  // it into the view.
  ASSERT_EQ(engine::DecideNavigation("https://sponsor.example.org/offer").target, engine::NavigationTarget::Browser);
  SearchAndFill();
  // The pages differ from the links in the ads: /offer/details is below /offer, and the shop's
  // root is above /boots. The last is the slots' default link, still accepted although both slots
  // were sent an ad.
  for (const char* page : {"https://sponsor.example.org/offer/details", "https://shop.example.net/", "https://example.com/default"})
    EXPECT_EQ(engine::DecideNavigation(page).target, engine::NavigationTarget::View) << page;
  EXPECT_EQ(engine::DecideNavigation("https://elsewhere.example/").target, engine::NavigationTarget::Browser);
}

TEST_F(AdManagerTest, TheGameScenesBuiltInAdsOpenSponsorPagesOfTheLocalSiteInTheView) {
  std::vector<std::string> links;
  for (const char* type : {"VenmarkLayerAd", "DynamicPopupAd", "SiteSafetyDynamicAd"})
    for (const nlohmann::json& ad : GameSceneComponents(type)) links.push_back(ad.at("defaultSponsorURL"));
  // Stops the loop below from passing on an empty list if the scene's component types or their ads
  // change.
  ASSERT_EQ(links.size(), 4u);
  for (const std::string& link : links) {
    // No search is run here, so the slot stays on its default link. The scene's links are paths on
    // the site, and the slot puts the backend's address in front.
    auto& slot = Slot("NoSuchAd");
    slot.defaultSponsorURL = link;
    world.Step(1.0f / 60);  // the slot's defaults on its first frame
    EXPECT_EQ(slot.loadedSponsorURL, backend.address() + link);
    EXPECT_EQ(engine::DecideNavigation(slot.loadedSponsorURL).target, engine::NavigationTarget::View) << link;
    // A correct address is not enough: the page is fetched to show that the backend really serves
    // it.
    auto page = engine::HttpClient::Instance().Get(slot.loadedSponsorURL);
    AwaitTransfer(page);
    EXPECT_EQ(page->statusCode(), 200) << slot.loadedSponsorURL;
  }
}

TEST_F(AdManagerTest, SignOutPutsTheDefaultsBackAndEmptiesTheCache) {
  auto& slot = Slot("MainMenuAd2");
  SearchAndFill();
  ASSERT_EQ(slot.loadedText, "Hard hats, vests and boots for the whole crew.");
  manager->LogOut();
  EXPECT_EQ(slot.loadedText, "Built-in text");
  EXPECT_EQ(slot.loadedSponsorURL, "https://example.com/default");
  // Compared by name, so the check does not depend on both loads giving the same texture object.
  EXPECT_EQ(slot.loadedMainImage->name, engine::LoadTexture(world, "Images/Background_MainMenu")->name);
  EXPECT_FALSE(manager->HasCachedAnswer("MainMenuAd2"));
  EXPECT_TRUE(log.Contains("User Logged Out"));
}

TEST_F(AdManagerTest, AFailedPictureDownloadKeepsTheDefaultPicture) {
  // The fault covers the main picture's address alone, so the text and the secondary picture still
  // arrive and show that one failure does not hold back the rest.
  backend.server().SetFault({"/pictures/ads/MainMenuAd1/main.png", bt::server::Fault::Kind::Status, 0, 500});
  auto& slot = Slot("MainMenuAd1");
  Frames(2);
  const auto defaultPicture = slot.loadedMainImage;
  SearchAndFill();
  EXPECT_EQ(slot.loadedText, "Steel beams cut to length, delivered to your site.");
  // The same texture object as before the search, not merely one like it.
  EXPECT_EQ(slot.loadedMainImage, defaultPicture);
  EXPECT_TRUE(log.Contains("Problem downloading image: HTTP status 500"));
  ASSERT_TRUE(slot.loadedSecondaryImage);  // the other picture still came
}

TEST_F(AdManagerTest, APictureDownloadedAgainIsTheOneShownUnlessItsBytesChanged) {
  auto now = engine::PictureCache::Clock::now();
  // The cache reads the time through this reference, so moving now forward ages its pictures
  // without waiting.
  engine::PictureCache::Instance().SetClock([&] { return now; });
  auto& slot = Slot("MainMenuAd1");
  SearchAndFill();
  const auto shown = slot.loadedMainImage;
  ASSERT_TRUE(shown);
  const auto refresh = [&] {
    now += std::chrono::hours(25);  // past the day the backend lets a picture be kept
    manager->UpdateAdData();  // serves the cached answer: its pictures are asked for again
    ASSERT_TRUE(RunUntil([] { return !engine::HttpClient::Instance().Pending(); }));
    Frames(5);
  };
  refresh();
  EXPECT_EQ(slot.loadedMainImage, shown) << "the same bytes make the same picture";

  // Same address, different bytes: the download itself succeeds and the decoding fails.
  backend.server().SetFault({"/pictures/ads/MainMenuAd1/main.png", bt::server::Fault::Kind::Garbage});
  refresh();
  EXPECT_TRUE(log.Contains("Problem downloading image: " + backend.address() + "/pictures/ads/MainMenuAd1/main.png"))
      << "other bytes at the same address are decoded, not taken for the kept picture";
  EXPECT_EQ(slot.loadedMainImage, shown) << "a picture that does not decode keeps the one on show";
}

TEST_F(AdManagerTest, AFailedAdAnswerKeepsTheDefaultsAndIsAskedForAgain) {
  backend.server().SetFault({"/venners/getad", bt::server::Fault::Kind::Status, 0, 500});
  auto& slot = Slot("MainMenuAd1");
  // A failed answer also leaves the waiting map, otherwise this wait would not end.
  SearchAndFill();
  EXPECT_EQ(slot.loadedText, "Built-in text");
  backend.server().ClearFaults();
  // The failure was not cached, so this refresh sends the second request counted below. A cached
  // id would be skipped, as in the two-slot test.
  manager->UpdateAdData();
  ASSERT_TRUE(RunUntil([&] { return slot.loadedText != "Built-in text"; }));
  EXPECT_EQ(Requests("MainMenuAd1"), 2);
}

TEST_F(AdManagerTest, SignInAsksForEveryAdAgainWithThePlayersZip) {
  auto& slot = Slot("MainMenuAd1");
  SearchAndFill();
  ASSERT_TRUE(log.Contains("\"zip\": \"-1\""));
  // Signs in by hand: the token, vnid and zip are in place before LogIn, so the requests it sets
  // off can carry them.
  const bt::server::Player ann = backend.AddPlayer("ann@example.com", "correct horse", "78701");
  WebComms::accessToken = backend.server().store().IssueTokens(ann.id, backend.now).accessToken;
  Quorvell::Venmark::CurrentVenner::vnid = ann.vnid;
  Quorvell::Venmark::CurrentVenner::zipCode = "78701";
  manager->LogIn();
  ASSERT_TRUE(RunUntil([] { return WebComms::adHashStringMap.empty() && !engine::HttpClient::Instance().Pending(); }));
  // The first answer was already cached, so a second request shows that LogIn does not settle for
  // it.
  EXPECT_EQ(Requests("MainMenuAd1"), 2);
  EXPECT_TRUE(log.Contains("\"zip\": \"78701\""));
  EXPECT_TRUE(manager->HasCachedAnswer("MainMenuAd1"));
  EXPECT_EQ(slot.loadedText, "Steel beams cut to length, delivered to your site.");
}

TEST_F(AdManagerTest, ARendererAdShowsItsPictureOnTheMaterialAndBackToTheDefaultOnSignOut) {
  // The renderer and the ad sit on one object, and the ad's picture is read back from that
  // renderer's material under _MainTex.
  engine::GameObject& board = world.CreateObject("Billboard");
  auto& renderer = board.AddComponent<engine::MeshRenderer>();
  auto& ad = board.AddComponent<Quorvell::Venmark::ExampleOfRendererBasedAd>();
  ad.AdID = "MainMenuAd1";
  ad.defaultMainImage = "Images/Background_MainMenu";
  Frames(2);
  const auto defaultPicture = renderer.material.GetRuntimeTexture("_MainTex");
  ASSERT_TRUE(defaultPicture);
  SearchAndFill();
  const auto shown = renderer.material.GetRuntimeTexture("_MainTex");
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->name.find("/pictures/ads/MainMenuAd1/main.png"), std::string::npos);
  manager->LogOut();
  EXPECT_EQ(renderer.material.GetRuntimeTexture("_MainTex")->name, defaultPicture->name);
}

}  // namespace
}  // namespace bt::testing
