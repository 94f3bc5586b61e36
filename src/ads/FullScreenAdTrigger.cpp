/*
 * Forwards a scene callback without arguments to the ad manager, supplying the id from its field;
 * with no manager alive it logs a warning and shows nothing.
 */
#include "src/ads/FullScreenAdTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/ads/DynamicAdManager.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(FullScreenAdTrigger) {
  type.Field("adId", &FullScreenAdTrigger::adId);
  type.Method("Show", &FullScreenAdTrigger::Show);
}

void FullScreenAdTrigger::Show() {
  if (!DynamicAdManager::instance) {
    engine::Log::Warning("No ad manager to show the full-screen ad " + adId);
    return;
  }
  DynamicAdManager::instance->ShowFullScreenAd(adId);
}

}  // namespace Quorvell::Venmark
