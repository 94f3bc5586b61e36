#pragma once
// Fills the ad slots of the loaded scenes with the backend's ads: one request per ad id, the
// answers cached for the run, every slot with that id served, the pictures downloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/ads/DynamicAd.h"
#include "src/ads/DynamicPopupAd.h"
#include "src/ads/VMAdPopup.h"
#include "src/ads/VenmarkLayerAd.h"
#include "src/net/WebCommsListeners.h"

namespace Quorvell::Venmark {

/// The ad manager.
class DynamicAdManager : public engine::Component, public Net::AdDataListener {
 public:
  static inline engine::Ref<DynamicAdManager> instance;
  /// The overlay's tray ads.
  std::vector<engine::Ref<VenmarkLayerAd>> mainMenuAds;
  /// The full-screen ad windows.
  std::vector<engine::Ref<DynamicPopupAd>> fullscreenWindows;
  /// The zoomed-ad pop-up.
  engine::Ref<VMAdPopup> adWindow;
  /// Start the location lookup when the manager starts.
  bool useLocationServices = true;

  /// Registers the slots of the loaded scenes after 0.5 s.
  void SearchForAds();
  /// Asks for every ad id without a cached answer (all of them when `hardRefresh`), then serves
  /// the cached answers.
  void UpdateAdData(bool hardRefresh = false);
  /// UpdateAdData() and ShowMainMenuAds() for scene wiring, whose calls carry no argument.
  void RefreshAds() { UpdateAdData(false); }
  void ShowMainMenuAdsNow() { ShowMainMenuAds(0); }
  /// A refresh that waits for a running search.
  engine::Routine UpdateAdDataRoutine(bool hardRefresh);
  void LogIn() override;
  void LogOut() override;
  void ProcessReturnData(const nlohmann::json& data) override;
  /// Every cached answer to the slots with its id.
  void UpdateFromSavedData();
  /// Downloads a picture; `callback` gets it, or null on failure; an address without "http"
  /// never calls back.
  void DownloadTexture(const std::string& URL, std::function<void(TextureHandle)> callback);
  /// The zoomed pop-up with the ad's secondary picture, text and link.
  void ShowAdWindow(DynamicAd& ad);
  /// Darkens the overlay and shows the first registered full-screen slot with `adId`.
  void ShowFullScreenAd(const std::string& adId);
  void CloseFullscreenAds();
  [[nodiscard]] bool FullScreenAdIsActive() const;
  /// After `delay` seconds of real time, opens every tray ad that has a main picture.
  void ShowMainMenuAds(float delay = 0);
  /// Takes every tray ad off the screen and cancels a pending ShowMainMenuAds.
  void HideMainMenuAds();

  [[nodiscard]] const std::vector<engine::Ref<DynamicAd>>& registeredAds() const { return ads; }
  [[nodiscard]] const std::vector<std::string>& registeredAdIds() const { return adIds; }
  [[nodiscard]] bool HasCachedAnswer(const std::string& adId) const { return adData.contains(adId); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine SearchForAdsRoutine();
  engine::Routine DownloadTextureRoutine(std::string URL, std::function<void(TextureHandle)> callback);
  void AddAdId(const std::string& id);
  void RegisterTrayAds();
  engine::Routine ShowMainMenuAdsRoutine(float delay);

  std::vector<engine::Ref<DynamicAd>> ads;
  std::vector<std::string> adIds;
  std::map<std::string, nlohmann::json> adData;
  bool findingAds = false;
};
ENGINE_REFLECTED(DynamicAdManager);

}  // namespace Quorvell::Venmark
