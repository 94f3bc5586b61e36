/*
 * Finds a minigame's action clip by name and plays it through the engine's audio service, leaving
 * a short gap between sounds. PlayActionSound passes the name of the minigame's object to the
 * table registered in instance, and does nothing without one.
 */
#include "src/minigames/ActionSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/minigames/MiniGameBase.h"

engine::Ref<ActionSounds> ActionSounds::instance;

void ActionSounds::Awake() {
  if (!instance) instance = this;
}

void ActionSounds::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

std::string ActionSounds::ClipFor(std::string_view minigame) const {
  for (const auto& sound : sounds)
    if (sound.minigame == minigame) return sound.clip;
  return {};
}

void ActionSounds::Play(std::string_view minigame) {
  constexpr double shortestGap = 0.08;
  const double now = world().clock.unscaledTime;
  // The gap covers all minigames together, and a negative lastPlayed_ means nothing has sounded
  // yet. At 60 frames a second a sound can start every fifth frame.
  if (lastPlayed_ >= 0 && now - lastPlayed_ < shortestGap) return;
  if (const std::string clip = ClipFor(minigame); !clip.empty()) {
    world().Service<engine::Audio>().Play(clip);
    lastPlayed_ = now;
  }
}

void PlayActionSound(const MiniGameBase& minigame) {
  if (ActionSounds* table = ActionSounds::instance.Get()) table->Play(minigame.gameObject().name);
}

ENGINE_RECORD(ActionSound) { type.Field("minigame", &ActionSound::minigame).Field("clip", &ActionSound::clip); }

ENGINE_COMPONENT(ActionSounds) { type.Field("sounds", &ActionSounds::sounds); }
