#pragma once
// The pause menu's sound controls: a volume slider (0 to 1) and a mute button, kept in the
// settings store as "SoundVolume" (0 to 100) and "SoundMuted" (0 or 1) and applied to the sound.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflected.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class SoundSettings : public engine::Component {
 public:
  engine::Ref<engine::Slider> volumeSlider;
  engine::Ref<engine::Image> muteIcon;
  std::string soundOnSprite;
  std::string soundOffSprite;

  /// The mute button's handler.
  void MuteButton_OnTap();
  void SetVolume(float volume);

 protected:
  /// Applies the kept settings before the first frame, so the music starts at the kept volume.
  void Awake() override;
  void Start() override;

 private:
  void Apply();
};
ENGINE_REFLECTED(SoundSettings);
