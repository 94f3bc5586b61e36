#pragma once
// Lets scene wiring show a full-screen ad: scene callbacks carry no argument, so the ad id is a
// field here.
#include <string>

#include "engine/core/Component.h"

namespace Quorvell::Venmark {

/// Shows the full-screen ad `adId` when its Show handler is called.
class FullScreenAdTrigger : public engine::Component {
 public:
  std::string adId;

  /// DynamicAdManager::ShowFullScreenAd(adId).
  void Show();
};
ENGINE_REFLECTED(FullScreenAdTrigger);

}  // namespace Quorvell::Venmark
