// How the account layer's parts are connected while an overlay exists: a scene reload keeps the
// first overlay's connections, and an overlay destroyed with a sign-in in flight leaves nothing
// connected to its parts when the answer lands.
#include "engine/core/GameObject.h"
#include "src/account/EventManagerBase.h"
#include "src/ads/DynamicAdManager.h"
#include "src/ads/VenmarkServices.h"
#include "src/location/LocationService.h"
#include "src/overlay/OverlayServices.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::LocationService;
using Quorvell::Net::WebComms;
using Quorvell::Venmark::DynamicAdManager;
using Quorvell::Venmark::EventManagerBase;
using Quorvell::Venmark::OverlayServices;
using Quorvell::Venmark::VenmarkServices;

class AccountWiringTest : public OverlayTest {
 protected:
  VenmarkServices& services() { return Get<VenmarkServices>("Services/UIManager"); }
  DynamicAdManager& ads() { return Get<DynamicAdManager>("Services/AdManager"); }
  // Destroyed objects can stay among the roots for a while, so those already marked are left out.
  // The count is therefore of overlays that will live on.
  [[nodiscard]] int OverlayRoots() {
    int count = 0;
    for (const auto& root : world().roots()) count += root->name == "VenmarkOverlay" && !root->IsBeingDestroyed() ? 1 : 0;
    return count;
  }
};

TEST_F(AccountWiringTest, TheOverlayConnectsItsPartsToEachOther) {
  EXPECT_EQ(WebComms::overlay, &ui());
  EXPECT_EQ(WebComms::adManager, &ads());
  EXPECT_EQ(&OverlayServices::Current(), &services());
  EXPECT_EQ(LocationService::windows, &services());
  EXPECT_NE(EventManagerBase::sender, nullptr);
}

TEST_F(AccountWiringTest, ASceneReloadKeepsTheFirstOverlayConnected) {
  Run(1);
  // These are taken before the reload because ui() and the getters look their objects up anew on
  // each call; afterwards they could name a second overlay without the test noticing.
  auto& firstOverlay = ui();
  auto& firstServices = services();
  auto& firstAds = ads();
  world().LoadScene("Scenes/Game");
  // The scene file brings an overlay of its own. Two frames give it time to start and be removed
  // before the connections are compared.
  Frame();
  Frame();
  EXPECT_EQ(&ui(), &firstOverlay);
  EXPECT_EQ(WebComms::overlay, &firstOverlay);
  EXPECT_EQ(WebComms::adManager, &firstAds);
  EXPECT_EQ(DynamicAdManager::instance.Get(), &firstAds);
  EXPECT_EQ(&OverlayServices::Current(), &firstServices);
  EXPECT_EQ(LocationService::windows, &firstServices);
  EXPECT_NE(EventManagerBase::sender, nullptr);
}

TEST_F(AccountWiringTest, AnOverlayDestroyedWithASignInInFlightLeavesNothingConnectedWhenTheAnswerLands) {
  Run(1);
  ui().MainButton_OnTap();
  SignIn("ann@example.com", "ann-secret-pw");
  // No frame has run since the tap, so the attempt must still be open. If it were already over,
  // the rest would not test an answer that comes late.
  ASSERT_TRUE(WebComms::loggingIn);
  // The address is kept for comparison only; the object behind it is gone after the next frame and
  // must not be read through this pointer.
  const OverlayServices* services = &this->services();
  engine::Destroy(*world().FindObject(kOverlay));
  Frame();
  EXPECT_EQ(OverlayRoots(), 0);
  EXPECT_EQ(WebComms::overlay, nullptr);
  EXPECT_EQ(WebComms::adManager, nullptr);
  // Current() returns a reference and so cannot be null without an overlay; what counts is that it
  // no longer names the destroyed part.
  EXPECT_NE(&OverlayServices::Current(), services);
  EXPECT_EQ(LocationService::windows, nullptr);
  // The answer still lands, with nobody left to tell.
  ASSERT_TRUE(RunUntil([] { return WebComms::loginCode == 10500; }));
  // Another second of frames lets whatever follows the answer run, so a late step that connects or
  // calls a destroyed part would show up here.
  Run(1);
  EXPECT_EQ(WebComms::overlay, nullptr);
}

}  // namespace
}  // namespace bt::testing
