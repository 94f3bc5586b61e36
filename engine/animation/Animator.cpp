/*
 * Plays a controller's states, layer by layer, and writes their clips' values to object properties
 * through cached bindings. Setup is lazy: EnsureReady builds the parameters and layers on first
 * use, and Rebind drops them so that the next use builds them again. On each Advance a layer moves
 * its clock, ends a completed fade, tries its transitions, and applies its pose if something
 * marked it dirty. Play and CrossFade both change state through FinishFade and Enter, which run
 * callbacks that may themselves call back into the animator.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool SameProperty(const AnimationTrack& a, const AnimationTrack& b) { return a.path == b.path && a.property == b.property; }

}  // namespace

void Animator::OnEnable() { world().Service<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
  // The lookup may give null, and then there is no list to leave.
  if (auto* system = world().FindService<AnimationSystem>()) system->Remove(*this);
}

void Animator::EnsureReady() {
  if (ready_) return;
  // Set before the work, because Enter runs state callbacks: one that calls Play or reads a
  // parameter comes back here and would otherwise start the setup again.
  ready_ = true;
  for (const AnimatorParameter& p : controller.parameters) parameters_[p.name] = {p.type, p.defaultValue};
  layers_.assign(controller.layers.size(), {});
  for (std::size_t l = 0; l < controller.layers.size(); ++l) {
    const AnimatorLayer& layer = controller.layers[l];
    if (layer.states.empty()) continue;
    // An unnamed default means the first state. A name that is not found gives -1, which is
    // reported and also replaced by the first state.
    int state = layer.defaultState.empty() ? 0 : FindState(static_cast<int>(l), layer.defaultState);
    if (state < 0) {
      Log::Warning("Animator on " + gameObject().Path() + ": layer \"" + layer.name + "\" has no default state \"" +
                   layer.defaultState + "\"; starting in its first state");
      state = 0;
    }
    Enter(static_cast<int>(l), state, 0);
  }
}

// Returns the first match, so a later state with the same name in the layer is not reachable by
// name. The layer index is not checked here; callers pass a valid one.
int Animator::FindState(int layer, std::string_view state) const {
  const auto& states = controller.layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t s = 0; s < states.size(); ++s)
    if (states[s].name == state) return static_cast<int>(s);
  return -1;
}

// A layer of 0 or more restricts the search to that layer, and one out of range gives -1. A
// negative layer searches them all, and the lowest layer that has the state wins.
int Animator::FindLayer(std::string_view state, int layer) const {
  const int count = static_cast<int>(controller.layers.size());
  if (layer >= 0) return layer < count && FindState(layer, state) >= 0 ? layer : -1;
  for (int l = 0; l < count; ++l)
    if (FindState(l, state) >= 0) return l;
  return -1;
}

bool Animator::HasState(std::string_view state, int layer) const { return FindLayer(state, layer) >= 0; }

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  const AnimatorState& s = controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  const float length = s.clip.Length();
  // Normalized time is not wrapped: 3 seconds into a 2 second clip is 1.5, looping or not. A clip
  // without length counts as finished, at 1.
  return {s.name, length > 0 ? time / length : 1.0f, length, s.speed, s.clip.loop};
}

// Moves a layer to a state and tells the behaviours, exit before enter. The layer's fields change
// first, so a callback that asks for the current state sees the new one. Entering the state
// already current only sets its clock and marks the pose dirty, without callbacks.
void Animator::Enter(int layer, int state, float time) {
  LayerState& L = layers_[static_cast<std::size_t>(layer)];
  const int previous = L.state;
  const float previousTime = L.time;
  L.state = state;
  L.time = time;
  L.dirty = true;
  if (previous == state) return;
  if (previous >= 0) ExitState(layer, previous, previousTime);
  const AnimatorStateInfo info = Info(layer, state, time);
  const auto behaviours = controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].behaviours;
  for (const auto& b : behaviours)
    if (b) b->OnStateEnter(*this, info, layer);
}

void Animator::ExitState(int layer, int state, float time) {
  const AnimatorStateInfo info = Info(layer, state, time);
  // Copies: a callback may play another state or change the controller.
  const auto behaviours = controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].behaviours;
  for (const auto& b : behaviours)
    if (b) b->OnStateExit(*this, info, layer);
  const auto listeners = onStateExit;
  for (const auto& listener : listeners) listener(info, layer);
}

void Animator::FinishFade(int layer) {
  LayerState& L = layers_[static_cast<std::size_t>(layer)];
  if (L.fadeFrom < 0) return;
  const int from = L.fadeFrom;
  // Cleared before the exit callbacks, so that a callback which plays another state, and so comes
  // back here, does not exit the same state twice. The pose is dirty because the blend gives way
  // to the new state alone.
  L.fadeFrom = -1;
  L.dirty = true;
  ExitState(layer, from, L.fadeFromTime);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  EnsureReady();
  const int l = FindLayer(state, layer);
  if (l < 0) {
    Log::Warning("Animator on " + gameObject().Path() + " has no state \"" + std::string(state) + "\"" +
                 (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return;
  }
  playing_ = true;
  const int s = FindState(l, state);
  FinishFade(l);
  LayerState& L = layers_[static_cast<std::size_t>(l)];
  const float length = controller.layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].clip.Length();
  // FromCurrentTime on the state already playing keeps its clock and only asks for the pose to be
  // written again. For other states it means the start; any other value is a fraction of the clip,
  // so 0.5 of a 2 second clip starts at 1 second.
  if (s == L.state && normalizedTime == FromCurrentTime) {
    L.dirty = true;
  } else {
    Enter(l, s, normalizedTime == FromCurrentTime ? 0 : normalizedTime * length);
  }
  // Written at once, without waiting for the next Advance. The flag is read afresh because a
  // callback in Enter may have played another state, which has then been applied already.
  if (layers_[static_cast<std::size_t>(l)].dirty) Apply(l);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  EnsureReady();
  const int l = FindLayer(state, layer);
  // An unknown state goes to Play for its warning. A fade of no length becomes a plain Play, which
  // also keeps Apply from dividing by a zero duration.
  if (l < 0 || seconds <= 0) {
    Play(state, l < 0 ? layer : l, 0);
    return;
  }
  playing_ = true;
  const int s = FindState(l, state);
  FinishFade(l);
  LayerState& L = layers_[static_cast<std::size_t>(l)];
  if (s == L.state) return;
  const auto& tracks = controller.layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].clip.tracks;
  // Remembers what each property of the new state holds now, before its enter callbacks run. Apply
  // blends from these values where the state being left has no track for the property.
  L.fadeStartValues.assign(tracks.size(), 0);
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (PropertyBinding* b = Binding(l, s, i)) L.fadeStartValues[i] = b->Read();
  const int from = L.state;
  const float fromTime = L.time;
  L.state = -1;  // the state left is only exited when the fade ends
  Enter(l, s, 0);
  L.fadeFrom = from;
  L.fadeFromTime = fromTime;
  L.fadeDuration = seconds;
  L.fadeElapsed = 0;
}

// Freezes the clocks and the pose as they are. A Play or CrossFade that finds its state, or a
// Rebind, starts them again.
void Animator::StopPlayback() { playing_ = false; }

// Forgets everything built from the controller without running exit callbacks. Properties are
// looked up again afterwards, and a missing one is reported again.
void Animator::Rebind() {
  ready_ = false;
  playing_ = true;
  layers_.clear();
  parameters_.clear();
  bindings_.clear();
}

void Animator::Advance(float seconds) {
  EnsureReady();
  if (!playing_) return;
  const float step = seconds * speed;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const int l = static_cast<int>(i);
    LayerState& L = layers_[i];
    if (L.state < 0) continue;
    const auto& states = controller.layers[i].states;
    if (step != 0) {
      // A negative speed plays backwards and stops at 0: a clock at 0.1 moved by -0.25 stays at 0.
      // There is no upper limit here; Sample wraps or holds the time.
      L.time = std::max(0.0f, L.time + step * states[static_cast<std::size_t>(L.state)].speed);
      if (L.fadeFrom >= 0) {
        L.fadeFromTime = std::max(0.0f, L.fadeFromTime + step * states[static_cast<std::size_t>(L.fadeFrom)].speed);
        // Uses the size of the step, so a fade also completes when playing backwards. The states'
        // own speeds do not change how long it takes.
        L.fadeElapsed += std::fabs(step);
      }
      L.dirty = true;
    }
    // Must come before the transitions, which are not considered during a fade; this way the next
    // one can start in the same frame that a fade ends.
    if (L.fadeFrom >= 0 && L.fadeElapsed >= L.fadeDuration) FinishFade(l);
    TryTransitions(l);
    if (layers_[i].dirty) Apply(l);
  }
}

// Starts at most one transition per call: the current state's own come first, then those from any
// state, each in list order.
void Animator::TryTransitions(int layer) {
  LayerState& L = layers_[static_cast<std::size_t>(layer)];
  if (L.state < 0 || L.fadeFrom >= 0) return;
  const AnimatorLayer& definition = controller.layers[static_cast<std::size_t>(layer)];
  const float normalized = Info(layer, L.state, L.time).normalizedTime;
  const auto consider = [&](const AnimatorTransition& t, bool fromAnyState) {
    // Skips a transition into the state already current before its triggers are used up; they stay
    // set.
    if (fromAnyState && FindState(layer, t.to) == L.state) return false;
    // The time compared is not wrapped, so an exit time of 1.5 on a looping clip is reached
    // halfway through its second round.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
    if (!ConditionsHold(t)) return false;
    // Triggers are used up only here, once all conditions hold. One set during a fade, or while
    // another condition fails, waits for a later frame.
    for (const AnimatorCondition& c : t.conditions)
      if (auto it = parameters_.find(c.parameter); it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger)
        it->second.value = 0;
    const AnimatorTransition chosen = t;  // the controller may change under the callbacks
    CrossFade(chosen.to, chosen.duration, layer);
    return true;
  };
  // Returns as soon as one fires, because its callbacks may have changed the list being walked.
  for (const AnimatorTransition& t : definition.states[static_cast<std::size_t>(L.state)].transitions)
    if (consider(t, false)) return;
  for (const AnimatorTransition& t : definition.anyStateTransitions)
    if (consider(t, true)) return;
}

// All conditions must hold, and one on an unknown parameter fails. An empty list holds, which lets
// a transition with only an exit time fire.
bool Animator::ConditionsHold(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    const auto it = parameters_.find(c.parameter);
    if (it == parameters_.end()) return false;
    const float v = it->second.value;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v != 0; break;
      case AnimatorConditionMode::IfNot: holds = v == 0; break;
      case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
      case AnimatorConditionMode::Less: holds = v < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Bindings are shared by all layers and states that animate the same path and property. One that
// is not valid is looked up again on each call, so a target that appears later is picked up, while
// the warning is given only once until Rebind.
PropertyBinding* Animator::Binding(int layer, int state, std::size_t track) {
  const AnimationTrack& t =
      controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].clip.tracks[track];
  auto entry = bindings_.find(std::pair<std::string_view, std::string_view>(t.path, t.property));
  if (entry == bindings_.end()) entry = bindings_.emplace(std::pair(t.path, t.property), Bound{}).first;
  Bound& bound = entry->second;
  if (bound.binding.valid()) return &bound.binding;
  Result<PropertyBinding> found = PropertyBinding::Bind(gameObject(), t.path, t.property);
  bound.binding = found ? *found : PropertyBinding();
  if (bound.binding.valid()) return &bound.binding;
  if (!bound.reported) {
    bound.reported = true;
    Log::Warning("Animator on " + gameObject().Path() + ", state \"" +
                 controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].name +
                 "\": " + found.error());
  }
  return nullptr;
}

float Animator::Sample(int layer, int state, float time, std::size_t track) {
  const AnimationClip& clip = controller.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].clip;
  const float length = clip.Length();
  float t = time;
  // With a length of 2, time 5 samples a looping clip at 1 and any other at its end, 2.
  if (clip.loop && length > 0) t = std::fmod(time, length);
  else t = std::min(time, length);
  const AnimationTrack& tr = clip.tracks[track];
  PropertyBinding* b = Binding(layer, state, track);
  return b && b->discrete() ? tr.keys.EvaluateHeld(t) : tr.keys.Evaluate(t);
}

// Writes the layer's pose in two passes: during a fade, first the properties that only the state
// being left animates, then those of the current state, blended by how far the fade has come.
void Animator::Apply(int layer) {
  LayerState& L = layers_[static_cast<std::size_t>(layer)];
  L.dirty = false;
  if (L.state < 0) return;
  const auto& states = controller.layers[static_cast<std::size_t>(layer)].states;
  const auto& target = states[static_cast<std::size_t>(L.state)].clip.tracks;
  if (L.fadeFrom >= 0) {
    // The state being left keeps driving what the new one does not animate.
    const auto& source = states[static_cast<std::size_t>(L.fadeFrom)].clip.tracks;
    for (std::size_t i = 0; i < source.size(); ++i) {
      const bool shared = std::any_of(target.begin(), target.end(), [&](const AnimationTrack& t) { return SameProperty(t, source[i]); });
      if (PropertyBinding* b = shared ? nullptr : Binding(layer, L.fadeFrom, i)) b->Write(Sample(layer, L.fadeFrom, L.fadeFromTime, i));
    }
  }
  // 0.1 seconds into a 0.4 second fade gives 0.25, so a property going from 10 to 20 is written as
  // 12.5.
  const float weight = L.fadeFrom >= 0 ? Clamp01(L.fadeElapsed / L.fadeDuration) : 1.0f;
  for (std::size_t i = 0; i < target.size(); ++i) {
    PropertyBinding* b = Binding(layer, L.state, i);
    if (!b) continue;
    const float value = Sample(layer, L.state, L.time, i);
    // Discrete properties have no values in between, so they take the new state's value from the
    // first frame of the fade.
    if (weight >= 1 || b->discrete()) {
      b->Write(value);
      continue;
    }
    // The remembered start value serves only if the state being left does not animate this
    // property. If it does, its own track, still advancing, replaces it.
    float from = i < L.fadeStartValues.size() ? L.fadeStartValues[i] : value;
    const auto& source = states[static_cast<std::size_t>(L.fadeFrom)].clip.tracks;
    for (std::size_t j = 0; j < source.size(); ++j)
      if (SameProperty(source[j], target[i])) from = Sample(layer, L.fadeFrom, L.fadeFromTime, j);
    b->Write(LerpUnclamped(from, value, weight));
  }
}

// During a fade this describes the state being entered, since that is already the layer's current
// one. A layer that is out of range or has no state gives a default-made result.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) {
  EnsureReady();
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layers_[static_cast<std::size_t>(layer)].state < 0) return {};
  const LayerState& L = layers_[static_cast<std::size_t>(layer)];
  return Info(layer, L.state, L.time);
}

bool Animator::IsInTransition(int layer) {
  EnsureReady();
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<std::size_t>(layer)].fadeFrom >= 0;
}

// Reads the controller directly and needs no setup. It takes the first state listed, even if the
// layer names another as its default.
float Animator::GetFirstClipLength() const {
  if (controller.layers.empty() || controller.layers.front().states.empty()) return 0;
  return controller.layers.front().states.front().clip.Length();
}

// The type must match exactly: SetFloat on an integer parameter warns and changes nothing, and a
// getter then returns false or 0. The setup comes first because the table is empty before it.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
  EnsureReady();
  const auto it = parameters_.find(name);
  if (it == parameters_.end() || it->second.type != type) {
    Log::Warning("Animator on " + gameObject().Path() + " has no " + EnumNames<AnimatorParameterType>::Get()[static_cast<std::size_t>(type)] +
                 " parameter \"" + std::string(name) + "\"");
    return nullptr;
  }
  return &it->second;
}

// The trigger stays set until a transition uses it or ResetTrigger clears it, so setting it twice
// before then counts once.
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Float)) p->value = value;
}
// Every parameter is stored as a float, which holds whole numbers exactly up to 16,777,216 in
// size.
void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
bool Animator::GetBool(std::string_view name) {
  const Parameter* p = FindParameter(name, AnimatorParameterType::Bool);
  return p && p->value != 0;
}
float Animator::GetFloat(std::string_view name) {
  const Parameter* p = FindParameter(name, AnimatorParameterType::Float);
  return p ? p->value : 0;
}
int Animator::GetInteger(std::string_view name) {
  const Parameter* p = FindParameter(name, AnimatorParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}

}  // namespace engine
