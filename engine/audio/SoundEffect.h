#pragma once
// A sound of the scene set-up: callback lists (a button's onClick, a tween's onFinished) call its
// Play; one marked as music loops from the moment it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflected.h"

namespace engine {

class SoundEffect : public Component {
 public:
  std::string clip;  // resource path, "Sounds/Tap"
  float volume = 1;
  bool music = false;

  void Play();

 protected:
  void Start() override;
};
ENGINE_REFLECTED(SoundEffect);

}  // namespace engine
