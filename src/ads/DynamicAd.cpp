#include "src/ads/DynamicAd.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/device/NavigationPolicy.h"
#include "src/ads/DynamicAdManager.h"
#include "src/net/DeploymentSettings.h"

namespace Quorvell::Venmark {
namespace {

/// A text member of the answer; absent, empty or a single blank read as nothing.
std::string Given(const nlohmann::json& data, const char* key) {
  const auto found = data.find(key);
  if (found == data.end() || !found->is_string()) return "";
  const std::string text = found->get<std::string>();
  return text == " " ? "" : text;
}

/// A link given as a path ("/sponsors/safetygear") is a page of the profile site in force, which
/// the view already lets in; the scene cannot know the local backend's address.
std::string OnProfileSite(const std::string& url) {
  if (!url.starts_with('/') || url.starts_with("//")) return url;
  const auto& settings = Net::DeploymentSettings::Current();
  return settings ? settings->profileSite + url : url;
}

}  // namespace

ENGINE_COMPONENT(DynamicAd) {
  type.Field("defaultMainImage", &DynamicAd::defaultMainImage)
      .Field("defaultSecondaryImage", &DynamicAd::defaultSecondaryImage)
      .Field("defaultText", &DynamicAd::defaultText)
      .Field("defaultSponsorURL", &DynamicAd::defaultSponsorURL)
      .Field("loadedText", &DynamicAd::loadedText)
      .Field("loadedSponsorURL", &DynamicAd::loadedSponsorURL)
      .Field("AdID", &DynamicAd::AdID);
  type.Method("OnInteract", &DynamicAd::OnInteract);
}

TextureHandle DynamicAd::DefaultPicture(const std::string& path) {
  // Decoded when first drawn: most slots never show their zoomed picture.
  return path.empty() ? nullptr : world().Service<engine::Resources>().Load<engine::Texture>(path);
}

void DynamicAd::SetToDefaults() {
  loadedMainImage = DefaultPicture(defaultMainImage);
  loadedSecondaryImage = DefaultPicture(defaultSecondaryImage);
  loadedText = defaultText;
  TakeSponsorLink(defaultSponsorURL);
}

void DynamicAd::TakeSponsorLink(const std::string& url) {
  loadedSponsorURL = OnProfileSite(url);
  // Only an https site is let in; any other link is refused when it is opened.
  engine::AllowSiteInView(loadedSponsorURL);
}

void DynamicAd::ProcessReturnData(const nlohmann::json& data) {
  engine::Log::Info("processing: " + AdID);
  const std::string text = Given(data, "Text");
  loadedText = text.empty() ? defaultText : text;
  const std::string sponsor = Given(data, "SponsorURL");
  TakeSponsorLink(sponsor.empty() ? defaultSponsorURL : sponsor);
  LoadPicture(Given(data, "URL"), defaultMainImage, &DynamicAd::SetMainTexture);
  LoadPicture(Given(data, "URL2"), defaultSecondaryImage, &DynamicAd::SetSecondaryTexture);
}

void DynamicAd::LoadPicture(const std::string& url, const std::string& fallback, void (DynamicAd::*set)(TextureHandle)) {
  if (url.empty()) {
    (this->*set)(DefaultPicture(fallback));
    return;
  }
  if (!DynamicAdManager::instance) return;
  // The slot may be gone when a download ends; the manager runs the download either way. A
  // failed download keeps the picture on show (the default) rather than leaving the slot blank.
  const engine::Ref<DynamicAd> self(this);
  DynamicAdManager::instance->DownloadTexture(url, [self, set](TextureHandle t) {
    if (self && t) (self.Get()->*set)(std::move(t));
  });
}

void DynamicAd::OnInteract() {
  if (DynamicAdManager::instance) DynamicAdManager::instance->ShowAdWindow(*this);
}

}  // namespace Quorvell::Venmark
