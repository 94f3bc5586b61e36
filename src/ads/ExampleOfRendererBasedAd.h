#pragma once
// An ad whose main picture is the main texture of a 3-D object's material.
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "src/ads/DynamicAd.h"

namespace Quorvell::Venmark {

/// The ad on a mesh.
class ExampleOfRendererBasedAd : public DynamicAd {
 public:
  void SetToDefaults() override;
  void SetMainTexture(TextureHandle t) override;
  /// Logs "CLick" and opens the zoomed ad pop-up.
  void OnTap();

 protected:
  void Start() override;

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
};
ENGINE_REFLECTED(ExampleOfRendererBasedAd);

}  // namespace Quorvell::Venmark
