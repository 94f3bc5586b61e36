#pragma once
// What the reveal games do on a tap: the button's splash plays from its first frame and its piece
// of the finished work appears.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UISpriteAnimation.h"
#include "src/minigames/OrderedButtonBase.h"

namespace TapReveal {

/// Plays `splashes`[b.buttonNumber] from its first frame and shows `pieces`[b.buttonNumber].
void Reveal(const OrderedButtonBase& b, const std::vector<engine::Ref<engine::GameObject>>& pieces,
            const std::vector<engine::Ref<engine::UISpriteAnimation>>& splashes);
/// Hides every piece.
void HideAll(const std::vector<engine::Ref<engine::GameObject>>& pieces);

}  // namespace TapReveal
