#pragma once
// Several toolkit tweens on a set of objects, picked by group number and played together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/UITweener.h"
#include "engine/ui/EventCallback.h"

/// The tweens of one group number on a list of objects (scene data; holds no play state).
class TweenGroup {
 public:
  /// How Play starts the tweens.
  enum class TweenDirection { FORWARD, REVERSE, FORWARD_FROM_BEGINNING, REVERSE_FROM_BEGINNING };

  /// Takes a group's finish callbacks off its longest tween once they have run, then goes.
  class EventRemover : public engine::Component {
   public:
    engine::Ref<engine::UITweener> tween;
    std::vector<engine::EventCallback> events;

    /// Removes each of `events` from the tween's finish callbacks and destroys this component.
    void RemoveEvents();
  };

  /// Objects whose tweens belong to the group; empty entries are skipped.
  std::vector<engine::Ref<engine::GameObject>> targets;
  int group = 0;
  TweenDirection direction = TweenDirection::FORWARD;

  [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return targets; }
  void SetTargets(std::vector<engine::Ref<engine::GameObject>> objects) { targets = std::move(objects); }

  /// The toolkit tweens of `target` in group `group`, in component order.
  [[nodiscard]] static std::vector<engine::UITweener*> Tweens(const engine::GameObject& target, int group);
  /// The group's tweens on every target, in list order.
  [[nodiscard]] std::vector<engine::UITweener*> Tweens() const;
  /// The largest duration among the group's tweens; 0 when there are none.
  [[nodiscard]] float LongestTween() const;

  /// Starts every tween of the group by `direction`.
  void Play() const;
  /// Starts the group and runs `events` once when its longest tween ends (at once when no tween
  /// has a duration). `events` keeps the remover's callback appended to it.
  void Play(engine::GameObject& holder, std::vector<engine::EventCallback>& events) const;
  /// Shows `factor` on every tween of the group.
  void Sample(float factor) const;

 private:
  void Start(const std::vector<engine::UITweener*>& tweens) const;
};
ENGINE_REFLECTED(TweenGroup);
ENGINE_REFLECTED(TweenGroup::EventRemover);

ENGINE_RECORD_DECLARE(TweenGroup)
ENGINE_ENUM(TweenGroup::TweenDirection, FORWARD, REVERSE, FORWARD_FROM_BEGINNING, REVERSE_FROM_BEGINNING)
