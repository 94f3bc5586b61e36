#pragma once
// Fills the ad slots of the loaded scenes with the backend's ads: one request per ad id, the
// answers cached for the run, every slot with that id served, the pictures downloaded.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/ads/DynamicAd.h"
#include "src/net/WebCommsListeners.h"

namespace Quorvell::Venmark {

/// The ad manager.
class DynamicAdManager : public engine::Component, public Net::AdDataListener {
 public:
  static inline engine::Ref<DynamicAdManager> instance;
  /// Start the location lookup when the manager starts.
  bool useLocationServices = true;

  /// Registers the slots of the loaded scenes after 0.5 s.
  void SearchForAds();
  /// Asks for every ad id without a cached answer (all of them when `hardRefresh`), then serves
  /// the cached answers.
  void UpdateAdData(bool hardRefresh = false);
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

  std::vector<engine::Ref<DynamicAd>> ads;
  std::vector<std::string> adIds;
  std::map<std::string, nlohmann::json> adData;
  bool findingAds = false;
};

}  // namespace Quorvell::Venmark
