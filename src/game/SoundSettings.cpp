/*
 * Keeps the volume slider, the mute button and the audio service in step through the settings
 * store. A change from either control is written to the store first, then Apply reads both values
 * back and passes them to the audio service and the mute icon.
 */
#include "src/game/SoundSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace {

constexpr int kDefaultVolume = 80;

}  // namespace

void SoundSettings::Awake() { Apply(); }

void SoundSettings::Start() {
  if (engine::Slider* slider = volumeSlider.Get()) {
    // Set without notifying and before the listener is added, so showing the kept volume writes
    // nothing back; 80 shows as 0.8.
    slider->SetValueWithoutNotify(static_cast<float>(engine::Settings().GetInt("SoundVolume", kDefaultVolume)) / 100);
    slider->onValueChanged.AddListener([this](const float& volume) { SetVolume(volume); });
  }
}

void SoundSettings::MuteButton_OnTap() {
  engine::Settings().SetInt("SoundMuted", engine::Settings().GetInt("SoundMuted") != 0 ? 0 : 1);
  Apply();
}

void SoundSettings::SetVolume(float volume) {
  // Rounding keeps a product just under a whole number from being cut to the one below.
  engine::Settings().SetInt("SoundVolume", static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100)));
  Apply();
}

void SoundSettings::Apply() {
  const bool muted = engine::Settings().GetInt("SoundMuted") != 0;
  // Clamped on reading too, as the store may hold a value outside the range: 150 plays as 1.0.
  const int volume = std::clamp(engine::Settings().GetInt("SoundVolume", kDefaultVolume), 0, 100);
  auto& audio = world().Service<engine::Audio>();
  audio.SetMuted(muted);
  audio.SetVolume(static_cast<float>(volume) / 100);
  if (engine::Image* icon = muteIcon.Get()) icon->sprite = muted ? soundOffSprite : soundOnSprite;
}

ENGINE_COMPONENT(SoundSettings) {
  type.Field("volumeSlider", &SoundSettings::volumeSlider)
      .Field("muteIcon", &SoundSettings::muteIcon)
      .Field("soundOnSprite", &SoundSettings::soundOnSprite)
      .Field("soundOffSprite", &SoundSettings::soundOffSprite);
  type.Method("MuteButton_OnTap", &SoundSettings::MuteButton_OnTap);
}
