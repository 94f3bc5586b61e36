#pragma once
// An ad slot: one sponsor ad by id, with built-in default content used until, or instead of,
// the backend's answer.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/platform/Texture.h"

namespace Quorvell::Venmark {

using TextureHandle = std::shared_ptr<const engine::Texture>;

/// The base of every ad slot.
class DynamicAd : public engine::Component {
 public:
  /// Resource paths of the built-in pictures.
  std::string defaultMainImage;
  std::string defaultSecondaryImage;
  std::string defaultText;
  std::string defaultSponsorURL;
  TextureHandle loadedMainImage;
  TextureHandle loadedSecondaryImage;
  std::string loadedText;
  std::string loadedSponsorURL;
  std::string AdID;

  virtual void LogIn() {}
  virtual void LogOut() { SetToDefaults(); }
  /// The four defaults in use again.
  virtual void SetToDefaults();
  /// Takes the texts of an ad answer's "data" at once and downloads its pictures.
  virtual void ProcessReturnData(const nlohmann::json& data);
  virtual void SetMainTexture(TextureHandle t) { loadedMainImage = std::move(t); }
  virtual void SetSecondaryTexture(TextureHandle t) { loadedSecondaryImage = std::move(t); }
  /// Opens the zoomed ad pop-up with this ad.
  void OnInteract();

 protected:
  void Start() override { SetToDefaults(); }
  /// The packaged picture at `path`, or null for none.
  [[nodiscard]] TextureHandle DefaultPicture(const std::string& path);

 private:
  /// Downloads `url` into the picture `set` fills, or shows `fallback` when the answer names none.
  void LoadPicture(const std::string& url, const std::string& fallback, void (DynamicAd::*set)(TextureHandle));
  /// Takes `url` as the sponsor link (a path is a page of the profile site); the pages of its site
  /// show in the in-app view.
  void TakeSponsorLink(const std::string& url);
};
ENGINE_REFLECTED(DynamicAd);

}  // namespace Quorvell::Venmark
