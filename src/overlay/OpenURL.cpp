/*
 * Opens a link in the device's browser or in the scene's web view. For the web view, Launch looks
 * up a WebViewController and passes it the result of LaunchAddress, which may append query
 * parameters.
 */
#include "src/overlay/OpenURL.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "src/account/CurrentVenner.h"
#include "src/net/WebComms.h"
#include "src/overlay/WebViewController.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(OpenURL) {
  type.Field("URL", &OpenURL::URL)
      .Field("pageTitle", &OpenURL::pageTitle)
      .Field("zipCodeRedirect", &OpenURL::zipCodeRedirect)
      .Field("raw", &OpenURL::raw);
  type.Method("Launch", &OpenURL::Launch);
}

std::string OpenURL::LaunchAddress() const {
  std::string address = URL;
  if (!zipCodeRedirect) return address;
  const std::string zip = CurrentVenner::GetZipCode();
  // "12345" gives "?threeDigitZip=12345&vennerToken=...", while "123" gives just
  // "?vennerToken=...". Since the "?" is added here, URL must not bring a query of its own.
  const bool withZip = zip.size() > 4;
  if (withZip) address += "?threeDigitZip=" + zip;
  address += (withZip ? "&vennerToken=" : "?vennerToken=") + Net::WebComms::accessToken;
  return address;
}

void OpenURL::Launch() {
  // Uses the plain URL, so zipCodeRedirect has no effect here.
  if (raw) {
    engine::Device::OpenURL(URL);
    return;
  }
  WebViewController* controller = world().FindObjectOfType<WebViewController>(true);
  if (!controller) {
    engine::Log::Error("OpenURL: no WebViewController in the scene to open \"" + pageTitle + "\"");
    return;
  }
  controller->OpenURL(LaunchAddress(), pageTitle);
}

}  // namespace Quorvell::Venmark
