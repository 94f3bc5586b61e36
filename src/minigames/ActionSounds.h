#pragma once
// Which sound each minigame's own action makes (hammer, weld, pour, winch...), by template name,
// as the game scene sets it up; minigames doing the same work share a sound.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

class MiniGameBase;

struct ActionSound {
  std::string minigame;  // template name under "Minigames/"
  std::string clip;      // sound resource path
};
ENGINE_REFLECTED(ActionSound);
ENGINE_RECORD_DECLARE(ActionSound)

class ActionSounds : public engine::Component {
 public:
  /// The first table made; a minigame played outside the game scene has none and stays quiet.
  static engine::Ref<ActionSounds> instance;

  std::vector<ActionSound> sounds;

  /// The clip of `minigame`, or empty when the table gives it none.
  [[nodiscard]] std::string ClipFor(std::string_view minigame) const;
  /// Plays the clip of `minigame`, unless an action sounded a moment ago: rubbing and scrubbing
  /// act every frame.
  void Play(std::string_view minigame);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  double lastPlayed_ = -1;
};
ENGINE_REFLECTED(ActionSounds);

/// Plays the action sound of `minigame` (its template's name is its root object's).
void PlayActionSound(const MiniGameBase& minigame);
