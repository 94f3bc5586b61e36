#pragma once
// What a link button opens: a page in the overlay's web view (optionally with the player's ZIP
// code and access token attached) or in the device's browser.
#include <string>

#include "engine/core/Component.h"

namespace Quorvell::Venmark {

/// A link that buttons launch.
class OpenURL : public engine::Component {
 public:
  std::string URL;
  std::string pageTitle;
  /// Attach "threeDigitZip" (a ZIP of five or more characters) and "vennerToken".
  bool zipCodeRedirect = false;
  /// Open in the device's browser instead.
  bool raw = false;

  /// Opens the link.
  void Launch();
  /// The address Launch opens in the web view.
  [[nodiscard]] std::string LaunchAddress() const;
};
ENGINE_REFLECTED(OpenURL);

}  // namespace Quorvell::Venmark
