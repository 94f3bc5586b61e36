#pragma once
// The animator: plays the states of its controller on the object and its children.
//
// Each layer plays one state at a time (or cross-fades between two); later layers override earlier
// ones where they animate the same property. Time advances once per frame after LateUpdate, by the
// frame's scaled time (or real time with UpdateMode::UnscaledTime) times `speed` and the state's
// own speed; speed 0 freezes the pose. A disabled animator stands still and keeps its place.
// Properties are written only when the pose changes, so a frozen animator leaves them to others.
//
// The controller is read when the animator first plays (its first frame or first call), entering
// each layer's default state; after changing it in code, Rebind reads it afresh.
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PropertyBinding.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Where a layer stands in its state.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // 1 at the end of the first play through; grows past 1 while held
  float length = 0;          // the clip's length in seconds
  float speed = 1;           // the state's own speed
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view n) const { return name == n; }
};

/// Plays named keyframed states of a controller authored in the template.
class Animator : public Component {
 public:
  static constexpr float FromCurrentTime = -std::numeric_limits<float>::infinity();

  AnimatorController controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Called with the state and layer whenever a state is left (at once for Play, at the end of
  /// the fade for CrossFade), after the state's behaviours.
  std::vector<std::function<void(const AnimatorStateInfo&, int layer)>> onStateExit;

  /// Plays `state` on `layer` (-1: the first layer that has it). With FromCurrentTime a state that
  /// is already playing goes on and another starts at 0; otherwise it starts at `normalizedTime`.
  /// The new pose is shown at once.
  void Play(std::string_view state, int layer = -1, float normalizedTime = FromCurrentTime);
  /// Plays `state` from its start, even when it is already playing.
  void PlayFromStart(std::string_view state, int layer = -1) { Play(state, layer, 0); }
  /// Blends from the current state into `state` (from its start) over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = -1);
  /// Holds every layer where it is until the next Play or CrossFade.
  void StopPlayback();
  /// Forgets the states, parameters and bound properties; the controller is read again on next use.
  void Rebind();

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  [[nodiscard]] bool GetBool(std::string_view name);
  [[nodiscard]] float GetFloat(std::string_view name);
  [[nodiscard]] int GetInteger(std::string_view name);

  /// Length in seconds of the first clip of the controller (first state of the first layer).
  [[nodiscard]] float GetFirstClipLength() const;
  [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo(int layer = 0);
  [[nodiscard]] bool IsInTransition(int layer = 0);
  [[nodiscard]] bool HasState(std::string_view state, int layer = -1) const;

  /// Advances by `seconds` of frame time and applies the pose (the animation system's step).
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;
  };
  struct LayerState {
    int state = -1;
    float time = 0;  // seconds into the state
    int fadeFrom = -1;
    float fadeFromTime = 0;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    std::vector<float> fadeStartValues;  // per track of the state faded into
    bool dirty = true;
  };
  struct Bound {
    PropertyBinding binding;
    bool reported = false;
  };

  void EnsureReady();
  [[nodiscard]] int FindLayer(std::string_view state, int layer) const;
  [[nodiscard]] int FindState(int layer, std::string_view state) const;
  void Enter(int layer, int state, float time);
  void FinishFade(int layer);
  void ExitState(int layer, int state, float time);
  void TryTransitions(int layer);
  [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition);
  void Apply(int layer);
  [[nodiscard]] float Sample(int layer, int state, float time, std::size_t track);
  [[nodiscard]] PropertyBinding* Binding(int layer, int state, std::size_t track);
  [[nodiscard]] AnimatorStateInfo Info(int layer, int state, float time) const;
  Parameter* FindParameter(std::string_view name, AnimatorParameterType type);

  bool ready_ = false;
  bool playing_ = true;
  std::vector<LayerState> layers_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  /// Orders (path, property) keys, and finds them from views without building strings.
  struct TrackKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, std::string_view>(a.first, a.second) <
             std::pair<std::string_view, std::string_view>(b.first, b.second);
    }
  };
  std::map<std::pair<std::string, std::string>, Bound, TrackKeyLess> bindings_;  // by (path, property)
};
ENGINE_REFLECTED(Animator);

}  // namespace engine

ENGINE_ENUM(engine::AnimatorUpdateMode, Normal, UnscaledTime)
