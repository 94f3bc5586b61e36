/*
 * Each setter passes its configured name, and value if it has one, to the animator, or does
 * nothing without one.
 */
#include "src/tween/AnimatorParameterSet.h"

#include "engine/core/GameObject.h"

void AnimatorParameterSet::OnEnable() {
  // Repeated on later enables while no animator is held.
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void AnimatorParameterSet::SetTrigger() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(_trigger);
}

void AnimatorParameterSet::SetBool() {
  if (engine::Animator* a = animator.Get()) a->SetBool(_bool, _bool_value);
}

void AnimatorParameterSet::SetFloat() {
  if (engine::Animator* a = animator.Get()) a->SetFloat(_float, _float_value);
}

void AnimatorParameterSet::SetInt() {
  if (engine::Animator* a = animator.Get()) a->SetInteger(_int, _int_value);
}
