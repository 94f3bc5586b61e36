#include "src/minigames/ActionSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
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

void PlayActionSound(const MiniGameBase& minigame) {
  if (!ActionSounds::instance) return;
  if (const std::string clip = ActionSounds::instance->ClipFor(minigame.gameObject().name); !clip.empty())
    engine::PlaySound(clip);
}

ENGINE_RECORD(ActionSound) { type.Field("minigame", &ActionSound::minigame).Field("clip", &ActionSound::clip); }

ENGINE_COMPONENT(ActionSounds) { type.Field("sounds", &ActionSounds::sounds); }
