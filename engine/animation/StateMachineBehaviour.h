#pragma once
// Behaviours attached to animator states in a template, told when their state is entered and left.
//
//   class ResetTrigger : public engine::StateMachineBehaviour {
//    public:
//     std::vector<std::string> triggers;
//     void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
//   };
//   ENGINE_STATE_BEHAVIOUR(ResetTrigger) { type.Field("triggers", &ResetTrigger::triggers); }
//
// In a template: "behaviours": [{"type": "ResetTrigger", "triggers": ["Go"]}] on a state.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Base of the behaviours of an animator state.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

/// Makes behaviours by type name for templates.
void RegisterStateBehaviourFactory(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> make);

template <class T>
bool RegisterStateBehaviour(const char* name) {
  RegisterStateBehaviourFactory(name, [] { return std::make_unique<T>(); });
  return true;
}

/// A behaviour is written as {"type": "Name", ...its reflected fields}.
template <>
struct Codec<std::shared_ptr<StateMachineBehaviour>> {
  static void Read(std::shared_ptr<StateMachineBehaviour>& behaviour, const Json& json, ReadContext& context);
  static Json Write(const std::shared_ptr<StateMachineBehaviour>& behaviour);
};

}  // namespace engine

/// Registers a state behaviour type and describes its fields (in the type's .cpp).
#define ENGINE_STATE_BEHAVIOUR(T)                                                                  \
  static const bool ENGINE_DETAIL_CAT(stateBehaviourRegistered_, __LINE__) =                       \
      ::engine::RegisterStateBehaviour<T>(#T);                                                     \
  ENGINE_RECORD(T)
