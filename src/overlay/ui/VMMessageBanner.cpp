/*
 * Shows one message at a time on a panel: ShowMessage fills both lines, opens the panel and may
 * start a routine that calls Hide after showTime seconds. The main line goes through its
 * localizer, while the sub line goes through its own or is written straight to its label. Unset
 * references are skipped.
 */
#include "src/overlay/ui/VMMessageBanner.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "src/overlay/QVMLocalizedText.h"
#include "src/overlay/ui/SimplePanel.h"

namespace Quorvell::Venmark::UI {

void VMMessageBanner::ShowMessage(const std::string& mainTextKey, const std::string& subTextKey, bool autoHide,
                                  bool useKeyForSub) {
  if (main) main->SetKey(mainTextKey);
  if (useKeyForSub) {
    if (sub) {
      // Clears the flag that an earlier plain-text sub line may have left set.
      sub->suppress = false;
      sub->SetKey(subTextKey);
    }
  } else {
    if (sub) sub->suppress = true;
    if (subTextLabel) subTextLabel->text = subTextKey;
  }
  if (thisPanel) thisPanel->Show();
  // An earlier message's timer keeps running and may cut this one short.
  if (autoHide) StartRoutine(HideAfterShowTime());
}

engine::Routine VMMessageBanner::HideAfterShowTime() {
  co_await engine::WaitForSeconds(showTime);
  Hide();
}

void VMMessageBanner::Hide() {
  if (thisPanel) thisPanel->Hide();
}

ENGINE_COMPONENT(VMMessageBanner) {
  type.Field("thisPanel", &VMMessageBanner::thisPanel)
      .Field("mainTextLabel", &VMMessageBanner::mainTextLabel)
      .Field("subTextLabel", &VMMessageBanner::subTextLabel)
      .Field("main", &VMMessageBanner::main)
      .Field("sub", &VMMessageBanner::sub)
      .Field("showTime", &VMMessageBanner::showTime);
  type.Method("Hide", &VMMessageBanner::Hide);
}

}  // namespace Quorvell::Venmark::UI
