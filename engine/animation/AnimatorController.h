#pragma once
// What an animator plays, as written in a template: layers of named states, each with a clip of
// keyframe tracks, transitions and behaviours, and the parameters the transitions test.
//
//   "controller": {
//     "parameters": [{"name": "Go", "type": "Trigger"}],
//     "layers": [{"name": "Base", "defaultState": "Start", "states": [
//       {"name": "Start", "clip": {"length": 1, "tracks": []}},
//       {"name": "Swing", "speed": 1, "clip": {"loop": true, "tracks": [
//          {"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 90], [1, 0]]},
//          {"path": "", "property": "SpriteRenderer.color.a", "keys": [[0, 1], [1, 0]]}]},
//        "transitions": [{"to": "Start", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}]
//   }
//
// Track properties, on the object at `path` below the animator's object ("" is the object itself):
//   "position.x|y|z", "rotation.x|y|z" (local Euler degrees), "scale.x|y|z"   the transform
//   "active"                                                                   on when the held key is >= 0.5
//   "color.r|g|b|a"     the first component with a reflected Color field "color"
//   "alpha"             the first reflected float field "alpha" (a canvas group), else color.a
//   "Type.field" or "Type.field.x|y|z|w|r|g|b|a"   any reflected number, bool, vector or colour field
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Reflection.h"

namespace engine {

/// One animated property of one object below the animator.
struct AnimationTrack {
  std::string path;
  std::string property;
  AnimationCurve keys;
};
ENGINE_REFLECTED(AnimationTrack);

/// Keyframe tracks played together.
struct AnimationClip {
  float length = 0;  // seconds; 0: the time of the last key of any track
  bool loop = false;
  std::vector<AnimationTrack> tracks;

  [[nodiscard]] float Length() const;
};
ENGINE_REFLECTED(AnimationClip);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // for bools and triggers: non-zero is set
};
ENGINE_REFLECTED(AnimatorParameter);

/// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};
ENGINE_REFLECTED(AnimatorCondition);

/// A move to another state when every condition holds (and, with an exit time, once the state has
/// played that fraction of its clip).
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;   // normalised time of the state being left
  float duration = 0;   // seconds of cross-fade
};
ENGINE_REFLECTED(AnimatorTransition);

struct AnimatorState {
  std::string name;
  float speed = 1;
  AnimationClip clip;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};
ENGINE_REFLECTED(AnimatorState);

struct AnimatorLayer {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // tested from whatever state plays
};
ENGINE_REFLECTED(AnimatorLayer);

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};
ENGINE_REFLECTED(AnimatorController);

}  // namespace engine

ENGINE_ENUM(engine::AnimatorParameterType, Float, Int, Bool, Trigger)
ENGINE_ENUM(engine::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
ENGINE_RECORD_DECLARE(engine::AnimationTrack)
ENGINE_RECORD_DECLARE(engine::AnimationClip)
ENGINE_RECORD_DECLARE(engine::AnimatorParameter)
ENGINE_RECORD_DECLARE(engine::AnimatorCondition)
ENGINE_RECORD_DECLARE(engine::AnimatorTransition)
ENGINE_RECORD_DECLARE(engine::AnimatorState)
ENGINE_RECORD_DECLARE(engine::AnimatorLayer)
ENGINE_RECORD_DECLARE(engine::AnimatorController)
