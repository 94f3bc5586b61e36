/*
 * Shows the progress of a tap game: Reveal plays the splash and shows the piece that share the
 * button's number, and HideAll clears the pieces for a new start.
 */
#include "src/minigames/TapReveal.h"

#include "engine/core/Log.h"

namespace TapReveal {

void Reveal(const OrderedButtonBase& b, const std::vector<engine::Ref<engine::GameObject>>& pieces,
            const std::vector<engine::Ref<engine::UISpriteAnimation>>& splashes) {
  const auto n = static_cast<std::size_t>(b.buttonNumber);
  // The sign is tested on the int because a negative number turns into a huge std::size_t. The
  // number must fit both lists, or neither splash nor piece is shown.
  if (b.buttonNumber < 0 || n >= pieces.size() || n >= splashes.size()) {
    engine::Log::Error(b.gameObject().Path() + ": button number " + std::to_string(b.buttonNumber) +
                       " has no piece or splash to reveal");
    return;
  }
  if (auto* splash = splashes[n].Get()) {
    splash->ResetToBeginning();
    splash->Play();
  }
  if (auto* piece = pieces[n].Get()) piece->SetActive(true);
}

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& pieces) {
  for (const auto& piece : pieces)
    if (piece) piece->SetActive(false);
}

}  // namespace TapReveal
