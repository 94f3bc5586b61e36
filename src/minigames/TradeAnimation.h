#pragma once
// Animator steps the trade variants share: the meter and its animation go faster together as the
// difficulty D falls, freeze together, and start over together.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace engine {
class Component;
}

namespace TradeAnimation {

/// The game manager's current difficulty D (1 without a manager).
[[nodiscard]] float Difficulty();
/// The length of the first clip of `animator`; logs an error naming `owner` when there is none.
[[nodiscard]] float FirstClipLength(const engine::Ref<engine::Animator>& animator, const engine::Component& owner,
                                    const std::string& field);
/// Speed 1/D and `state` played on layer 0.
void PlayAtDifficulty(const engine::Ref<engine::Animator>& animator, std::string_view state);
/// Sets the speed (0 freezes the pose).
void SetSpeed(const engine::Ref<engine::Animator>& animator, float speed);
/// Speed 1 and "Start" played from its start: the pose before any work.
void Rewind(const engine::Ref<engine::Animator>& animator);

}  // namespace TradeAnimation
