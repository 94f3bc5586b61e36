/*
 * Shows an ad's main picture on a mesh by writing it to the "_MainTex" slot of the renderer's
 * material, and opens the zoomed pop-up through the ad manager on a tap. It also registers
 * SiteSafetyDynamicAd, which adds nothing to its base.
 */
#include "src/ads/ExampleOfRendererBasedAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/ads/DynamicAdManager.h"
#include "src/ads/SiteSafetyDynamicAd.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT_DERIVED(SiteSafetyDynamicAd, DynamicAd) {}

ENGINE_COMPONENT_DERIVED(ExampleOfRendererBasedAd, DynamicAd) { type.Method("OnTap", &ExampleOfRendererBasedAd::OnTap); }

void ExampleOfRendererBasedAd::Start() {
  // Must be fetched before SetToDefaults, which skips the material while renderer_ is null.
  renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
  SetToDefaults();
}

void ExampleOfRendererBasedAd::SetToDefaults() {
  DynamicAd::SetToDefaults();
  if (renderer_) renderer_->material.SetTexture("_MainTex", loadedMainImage);
}

void ExampleOfRendererBasedAd::SetMainTexture(TextureHandle t) {
  DynamicAd::SetMainTexture(std::move(t));
  if (renderer_) renderer_->material.SetTexture("_MainTex", loadedMainImage);
}

void ExampleOfRendererBasedAd::OnTap() {
  engine::Log::Info("CLick");
  if (DynamicAdManager::instance) DynamicAdManager::instance->ShowAdWindow(*this);
}

}  // namespace Quorvell::Venmark
