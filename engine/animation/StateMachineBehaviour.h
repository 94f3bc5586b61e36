#pragma once
// Behaviours attached to animator states in a template, told when their state is entered and left.
//
//   class ResetTrigger : public engine::StateMachineBehaviour {
//    public:
//     std::vector<std::string> triggers;
//     void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
//   };
//   ENGINE_REFLECTED(ResetTrigger);  // in the header
//   ENGINE_STATE_BEHAVIOUR(ResetTrigger) { type.Field("triggers", &ResetTrigger::triggers); }  // in the .cpp
//
// and engine::Register<ResetTrigger>() in the module's register function.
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

/// A behaviour is written as {"type": "Name", ...its reflected fields}.
template <>
struct Codec<std::shared_ptr<StateMachineBehaviour>> {
  static void Read(std::shared_ptr<StateMachineBehaviour>& behaviour, const Json& json, ReadContext& context);
  static Json Write(const std::shared_ptr<StateMachineBehaviour>& behaviour);
};

}  // namespace engine

/// Describes a state behaviour type and its fields (in the type's .cpp); registering it also lets
/// templates make it by name.
#define ENGINE_STATE_BEHAVIOUR(T)                                                                  \
  ENGINE_DETAIL_DESCRIBE(T, #T, std::nullopt,                                                      \
                         ::engine::RegisterStateBehaviourFactory(#T, [] { return std::make_unique<T>(); }))
