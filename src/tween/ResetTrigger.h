#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

/// On an animator state: clears the named triggers when the state is left, so a trigger set while
/// the state played does not fire it again.
class ResetTrigger : public engine::StateMachineBehaviour {
 public:
  std::vector<std::string> triggers;

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
ENGINE_REFLECTED(ResetTrigger);
