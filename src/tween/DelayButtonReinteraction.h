#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

/// Keeps the object's button from being tapped again for `delay` seconds of game time after a click.
class DelayButtonReinteraction : public engine::Component {
 public:
  float delay = 1;

  /// The click message: locks the button and starts counting.
  void OnClick();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Button> mBut;
  float timer = 0;
  bool delaying = false;
};
ENGINE_REFLECTED(DelayButtonReinteraction);
