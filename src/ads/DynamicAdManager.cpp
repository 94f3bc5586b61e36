/*
 * Keeps the registered ad slots and their ids, requests answers by id, and hands each answer to
 * the slots that carry its id. Slots come from the tray list at start and from a scene search
 * later. A refresh waits for a running search, requests the ids that have no cached answer and
 * then serves the cache; answers that arrive afterwards are cached and served by
 * ProcessReturnData. Picture downloads run as routines on this object, which also opens and closes
 * the tray, zoomed and full-screen ads.
 */
#include "src/ads/DynamicAdManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/http/Picture.h"
#include "src/location/LocationService.h"
#include "src/net/WebComms.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/OverlayFadeController.h"

namespace Quorvell::Venmark {
ENGINE_COMPONENT(DynamicAdManager) {
  type.Field("mainMenuAds", &DynamicAdManager::mainMenuAds)
      .Field("fullscreenWindows", &DynamicAdManager::fullscreenWindows)
      .Field("adWindow", &DynamicAdManager::adWindow)
      .Field("useLocationServices", &DynamicAdManager::useLocationServices);
  // Scene wiring uses the quoted names, which can differ from the members: "UpdateAdData" runs
  // RefreshAds and "ShowMainMenuAds" runs ShowMainMenuAdsNow.
  type.Method("SearchForAds", &DynamicAdManager::SearchForAds)
      .Method("UpdateAdData", &DynamicAdManager::RefreshAds)
      .Method("ShowFullScreenAd", &DynamicAdManager::ShowFullScreenAd)
      .Method("CloseFullscreenAds", &DynamicAdManager::CloseFullscreenAds)
      .Method("ShowMainMenuAds", &DynamicAdManager::ShowMainMenuAdsNow)
      .Method("HideMainMenuAds", &DynamicAdManager::HideMainMenuAds);
}

// The first manager to wake stays the instance, and a later one destroys its own game object. The
// cache cleared here belongs to this object, so a duplicate leaves the first manager's answers
// alone.
void DynamicAdManager::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    engine::Destroy(gameObject());
  }
  adData.clear();
}

void DynamicAdManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that stays.
  if (instance.Get() != this) return;
  instance = nullptr;
}

void DynamicAdManager::Start() {
  if (useLocationServices && Net::LocationService::instance) Net::LocationService::instance->Initialize();
  // Comes before the refresh, which can only request ids that are already in adIds.
  RegisterTrayAds();
  // During an automatic sign-in the refresh comes from LogIn once the profile has arrived.
  if (!Net::WebComms::loggingIn) UpdateAdData(false);
}

void DynamicAdManager::AddAdId(const std::string& id) {
  // Several slots may share an id; keeping it once means one request per refresh serves them all.
  if (std::find(adIds.begin(), adIds.end(), id) == adIds.end()) adIds.push_back(id);
}

void DynamicAdManager::RegisterTrayAds() {
  for (const auto& tray : mainMenuAds) {
    if (!tray) continue;
    ads.emplace_back(tray.Get());
    AddAdId(tray->AdID);
  }
}

void DynamicAdManager::SearchForAds() {
  // Only the slots are dropped. The ids and cached answers stay, so a slot that returns with a
  // known id can be served without a new request.
  ads.clear();
  RegisterTrayAds();
  StartRoutine(SearchForAdsRoutine());
}

engine::Routine DynamicAdManager::SearchForAdsRoutine() {
  // UpdateAdDataRoutine waits while this is set, so a refresh that meets a running search also
  // covers the slots it finds.
  findingAds = true;
  // The slots of a freshly loaded scene exist once it has run a moment.
  co_await engine::WaitForSeconds(0.5f);
  for (DynamicAd* slot : world().FindObjectsOfType<DynamicAd>(false)) {
    // The trays are already in the list, and adding one again would serve it twice.
    if (std::find(ads.begin(), ads.end(), slot) == ads.end()) ads.emplace_back(slot);
  }
  for (const auto& slot : ads)
    if (slot) AddAdId(slot->AdID);
  co_await engine::NextFrame();
  findingAds = false;
  co_await engine::NextFrame();
}

void DynamicAdManager::UpdateAdData(bool hardRefresh) { StartRoutine(UpdateAdDataRoutine(hardRefresh)); }

engine::Routine DynamicAdManager::UpdateAdDataRoutine(bool hardRefresh) {
  while (findingAds) co_await engine::NextFrame();
  // With the cache empty, the loop below requests every id. Slots keep their present content until
  // the new answers arrive.
  if (hardRefresh) adData.clear();
  for (const std::string& id : adIds)
    if (!adData.contains(id)) Net::WebComms::SendGetAdRequest(id);
  UpdateFromSavedData();
  co_await engine::NextFrame();
}

void DynamicAdManager::LogIn() {
  engine::Log::Warning("User Logged In");
  UpdateAdData(true);
}

void DynamicAdManager::LogOut() {
  engine::Log::Warning("User Logged Out");
  // Without this, the next soft refresh would serve the former player's answers instead of asking
  // again.
  adData.clear();
  for (const auto& slot : ads)
    if (slot) slot->SetToDefaults();
}

void DynamicAdManager::ProcessReturnData(const nlohmann::json& data) {
  const auto found = data.find("adid");
  if (found == data.end() || !found->is_string()) {
    engine::Log::Warning("Ad answer without an \"adid\": " + data.dump());
    return;
  }
  const std::string id = found->get<std::string>();
  // Cached before serving, so a slot registered later can still get it from UpdateFromSavedData. A
  // newer answer for the same id replaces the older one.
  adData[id] = data;
  // Slots are not de-duplicated: one registered twice is served twice.
  for (const auto& slot : ads)
    if (slot && slot->AdID == id) slot->ProcessReturnData(data);
}

void DynamicAdManager::UpdateFromSavedData() {
  for (const auto& slot : ads) {
    if (!slot) continue;
    const auto cached = adData.find(slot->AdID);
    if (cached != adData.end()) slot->ProcessReturnData(cached->second);
  }
}

void DynamicAdManager::DownloadTexture(const std::string& URL, std::function<void(TextureHandle)> callback) {
  if (URL.find("http") == std::string::npos) return;
  StartRoutine(DownloadTextureRoutine(URL, std::move(callback)));
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle once it waits.
engine::Routine DynamicAdManager::DownloadTextureRoutine(std::string URL, std::function<void(TextureHandle)> callback) {
  // The engine keeps downloaded pictures by address, so a restart shows the banners decoded before.
  const engine::PictureDownload download(URL);
  co_await engine::WaitUntil([&] { return download.isDone(); });
  engine::Result<std::shared_ptr<engine::Texture>> picture = download.picture();
  if (!picture) {
    engine::Log::Warning("Problem downloading image: " + picture.error());
    // Failure is reported as null, which the callback in DynamicAd ignores so that the current
    // picture stays.
    callback(nullptr);
    co_return;
  }
  callback(std::move(*picture));
}

void DynamicAdManager::ShowAdWindow(DynamicAd& ad) {
  if (!adWindow) {
    engine::Log::Warning("No zoomed ad window for: " + ad.AdID);
    return;
  }
  adWindow->ShowAd(ad.loadedSecondaryImage, ad.loadedText, ad.loadedSponsorURL);
}

void DynamicAdManager::ShowFullScreenAd(const std::string& adId) {
  for (const auto& slot : ads) {
    // The list mixes all kinds of slot, so the cast passes over an ordinary slot that has the same
    // id. The search uses the registered slots, not fullscreenWindows, so a window must be
    // registered before it can be shown.
    auto* window = slot ? dynamic_cast<DynamicPopupAd*>(slot.Get()) : nullptr;
    if (!window || window->AdID != adId) continue;
    const VenmarkUIManager* overlay = VenmarkUIManager::instance.Get();
    if (overlay && overlay->overlayFade) overlay->overlayFade->Darken();
    window->ShowAd();
    return;
  }
  engine::Log::Warning("No full-screen ad found for: " + adId);
}

void DynamicAdManager::CloseFullscreenAds() {
  for (const auto& window : fullscreenWindows)
    if (window) window->HideAd();
}

bool DynamicAdManager::FullScreenAdIsActive() const {
  return std::any_of(fullscreenWindows.begin(), fullscreenWindows.end(), [](const auto& w) { return w && w->IsVisible(); });
}

// HideMainMenuAds cancels the routine by this name, so the two strings must match.
void DynamicAdManager::ShowMainMenuAds(float delay) { StartRoutine("ShowMainMenuAds", ShowMainMenuAdsRoutine(delay)); }

engine::Routine DynamicAdManager::ShowMainMenuAdsRoutine(float delay) {
  co_await engine::WaitForRealSeconds(delay);
  for (const auto& tray : mainMenuAds)
    if (tray) tray->OpenAd();
}

void DynamicAdManager::HideMainMenuAds() {
  // A hide also cancels trays still waiting to come out: a run that starts within the delay
  // must not get them over its minigame.
  StopRoutine("ShowMainMenuAds");
  for (const auto& tray : mainMenuAds)
    if (tray) tray->HideAd();
}

}  // namespace Quorvell::Venmark
