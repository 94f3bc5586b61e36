#include "src/overlay/OverlayServices.h"

#include "engine/core/Log.h"

namespace Quorvell::Venmark {
namespace {

/// Logs each call; the address of a page is left out, since profile pages carry the access token.
class LoggingOverlayServices final : public OverlayServices {
 public:
  void OpenURL(const std::string&, const std::string& title) override {
    engine::Log::Warning("No web view to open \"" + title + "\"");
  }
  void ShowMainMenuAds(float delaySeconds) override {
    engine::Log::Info("No ad manager to show the main-menu ads in " + std::to_string(delaySeconds) + " s");
  }
  void CloseFullscreenAds() override { engine::Log::Debug("No ad manager to close full-screen ads"); }
  void HideAdPopup() override { engine::Log::Debug("No ad pop-up to hide"); }
  void RequestLocationPermission() override { engine::Log::Warning("No location service to ask for the permission"); }
};

LoggingOverlayServices logging;
OverlayServices* installed = nullptr;

}  // namespace

OverlayServices& OverlayServices::Current() { return installed ? *installed : logging; }

void OverlayServices::Install(OverlayServices* services) { installed = services; }

}  // namespace Quorvell::Venmark
