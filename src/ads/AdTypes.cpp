/*
 * Makes the sponsor ad types known to the engine's reflection in a single call.
 */
#include "src/ads/AdTypes.h"

#include "engine/core/Reflection.h"
#include "src/ads/DynamicAd.h"
#include "src/ads/DynamicAdManager.h"
#include "src/ads/DynamicPopupAd.h"
#include "src/ads/ExampleOfRendererBasedAd.h"
#include "src/ads/FullScreenAdTrigger.h"
#include "src/ads/SiteSafetyDynamicAd.h"
#include "src/ads/VMAdPopup.h"
#include "src/ads/VenmarkLayerAd.h"
#include "src/ads/VenmarkServices.h"

namespace Quorvell::Venmark {

// Derived slots are listed beside their base, as DynamicPopupAd is beside DynamicAd, so a new ad
// type needs its own line here.
void RegisterAdTypes() {
  engine::Register<FullScreenAdTrigger>();
  engine::Register<DynamicAd>();
  engine::Register<VenmarkServices>();
  engine::Register<VenmarkLayerAd>();
  engine::Register<SiteSafetyDynamicAd>();
  engine::Register<ExampleOfRendererBasedAd>();
  engine::Register<DynamicPopupAd>();
  engine::Register<DynamicAdManager>();
  engine::Register<VMAdPopup>();
}

}  // namespace Quorvell::Venmark
