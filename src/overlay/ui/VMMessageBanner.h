#pragma once
// The banner under the main button: a localized main line and a sub line.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}
namespace Quorvell::Venmark {
class QVMLocalizedText;
}

namespace Quorvell::Venmark::UI {

class SimplePanel;

/// Greets the player; a message may hide itself after `showTime`.
class VMMessageBanner : public engine::Component {
 public:
  engine::Ref<SimplePanel> thisPanel;
  engine::Ref<engine::Text> mainTextLabel;
  engine::Ref<engine::Text> subTextLabel;
  engine::Ref<QVMLocalizedText> main;
  engine::Ref<QVMLocalizedText> sub;
  float showTime = 3;

  /// The sub line is a key when `useKeyForSub`, else plain text (a name) that language switches keep.
  void ShowMessage(const std::string& mainTextKey, const std::string& subTextKey, bool autoHide = true,
                   bool useKeyForSub = true);
  void Hide();

 private:
  engine::Routine HideAfterShowTime();
};
ENGINE_REFLECTED(VMMessageBanner);

}  // namespace Quorvell::Venmark::UI
