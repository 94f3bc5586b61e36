#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

/// Sets one animator parameter of each kind to a value from the scene, for buttons and events.
class AnimatorParameterSet : public engine::Component {
 public:
  std::string _trigger;
  std::string _bool;
  std::string _float;
  std::string _int;
  bool _bool_value = false;
  float _float_value = 0;
  int _int_value = 0;

  void SetTrigger();
  void SetBool();
  void SetFloat();
  void SetInt();

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::Animator> animator;
};
ENGINE_REFLECTED(AnimatorParameterSet);
