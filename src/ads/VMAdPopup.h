#pragma once
// The zoomed ad: an ad's secondary picture and text shown large, with a visit button.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/ads/DynamicAd.h"
#include "src/overlay/OpenURL.h"
#include "src/overlay/ui/SimplePanel.h"

namespace Quorvell::Venmark {

/// The zoomed-ad pop-up.
class VMAdPopup : public engine::Component {
 public:
  engine::Ref<UI::SimplePanel> popupPanel;
  engine::Ref<engine::RawImage> zoomImage;
  engine::Ref<engine::Text> descLabel;
  engine::Ref<OpenURL> openURL;

  void Set(TextureHandle texture, const std::string& text, const std::string& url);
  /// Sets the content, shows the pop-up and darkens the overlay behind it.
  void ShowAd(TextureHandle texture, const std::string& text, const std::string& url);
  void Hide();
  void VisitLink_OnClick();
};
ENGINE_REFLECTED(VMAdPopup);

}  // namespace Quorvell::Venmark
