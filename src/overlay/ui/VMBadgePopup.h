#pragma once
// The pop-up that shows an awarded badge.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Quorvell::Venmark {
class Badge;
class VenmarkUIManager;
}  // namespace Quorvell::Venmark

namespace Quorvell::Venmark::UI {

class SimplePanel;

/// Shows one badge in the overlay's language until its continue button is tapped.
class VMBadgePopup : public engine::Component {
 public:
  engine::Ref<VenmarkUIManager> VMManager;
  engine::Ref<SimplePanel> popupPanel;
  engine::Ref<engine::Image> badgeImage;
  engine::Ref<engine::Text> badgeTitleLabel;
  engine::Ref<engine::Text> badgeDescLabel;
  /// Packaged picture shown when the badge's own picture could not be loaded.
  std::string fallbackPicture;

  void ShowBadge(std::shared_ptr<Badge> newBadge, bool offline = false);
  /// Confirms the badge as seen (unless it was granted offline), then lets the manager go on.
  void ContinueButton_OnTap();
  void Hide();
  [[nodiscard]] const std::shared_ptr<Badge>& shownBadge() const { return currentBadge; }

 private:
  std::shared_ptr<Badge> currentBadge;
  bool lastBadgeWasOfflineMode = false;
};
ENGINE_REFLECTED(VMBadgePopup);

}  // namespace Quorvell::Venmark::UI
