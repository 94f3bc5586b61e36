#include "src/ads/DynamicAdManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/http/ImageData.h"
#include "src/location/LocationService.h"
#include "src/net/WebComms.h"

namespace Quorvell::Venmark {
namespace {

TextureHandle TextureOf(const engine::ImageData& image, const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(image.width, image.height);
  texture->mutablePixels() = image.rgba;
  texture->name = name;
  texture->Apply();
  return texture;
}

}  // namespace

ENGINE_COMPONENT(DynamicAdManager) {
  type.Field("useLocationServices", &DynamicAdManager::useLocationServices);
  type.Method("SearchForAds", &DynamicAdManager::SearchForAds)
      .Method("UpdateAdData", &DynamicAdManager::UpdateAdData);
}

void DynamicAdManager::Awake() {
  if (!instance) {
    instance = this;
    Net::WebComms::adManager = this;
  } else if (instance.Get() != this) {
    engine::Destroy(gameObject());
  }
  adData.clear();
}

void DynamicAdManager::OnDestroy() {
  if (instance.Get() != this) return;
  instance = nullptr;
  if (Net::WebComms::adManager == this) Net::WebComms::adManager = nullptr;
}

void DynamicAdManager::Start() {
  if (useLocationServices && Net::LocationService::instance) Net::LocationService::instance->Initialize();
  // During an automatic sign-in the refresh comes from LogIn once the profile has arrived.
  if (!Net::WebComms::loggingIn) UpdateAdData(false);
}

void DynamicAdManager::AddAdId(const std::string& id) {
  if (std::find(adIds.begin(), adIds.end(), id) == adIds.end()) adIds.push_back(id);
}

void DynamicAdManager::SearchForAds() {
  ads.clear();
  StartRoutine(SearchForAdsRoutine());
}

engine::Routine DynamicAdManager::SearchForAdsRoutine() {
  findingAds = true;
  // The slots of a freshly loaded scene exist once it has run a moment.
  co_await engine::WaitForSeconds(0.5f);
  for (DynamicAd* slot : world().FindObjectsOfType<DynamicAd>(false)) {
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

engine::Routine DynamicAdManager::DownloadTextureRoutine(std::string URL, std::function<void(TextureHandle)> callback) {
  const engine::HttpHandle download = engine::HttpClient::Instance().Get(URL);
  co_await engine::WaitUntil([&] { return download->isDone(); });
  if (!download->error().empty() || download->statusCode() != 200) {
    engine::Log::Warning("Problem downloading image: " +
                         (download->error().empty() ? "HTTP status " + std::to_string(download->statusCode()) : download->error()));
    callback(nullptr);
    co_return;
  }
  const engine::DecodedImage decoded = engine::DecodeImage(download->text());
  if (!decoded.image) {
    engine::Log::Warning("Problem downloading image: " + URL + ": " + decoded.error);
    callback(nullptr);
    co_return;
  }
  callback(TextureOf(*decoded.image, URL));
}

void DynamicAdManager::ShowAdWindow(DynamicAd& ad) {
  engine::Log::Info("Ad window: " + ad.AdID);
}

}  // namespace Quorvell::Venmark
