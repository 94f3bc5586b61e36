/*
 * Clears each listed trigger on the animator that is leaving the state; an empty list changes
 * nothing.
 */
#include "src/tween/ResetTrigger.h"

void ResetTrigger::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  for (const auto& trigger : triggers) animator.ResetTrigger(trigger);
}

ENGINE_STATE_BEHAVIOUR(ResetTrigger) { type.Field("triggers", &ResetTrigger::triggers); }
