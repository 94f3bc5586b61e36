#pragma once
// The link from a meter button's press and release to its minigame, with the button's number.
#include "engine/core/Component.h"

/// Put on a meter button; the scene wires the Button's onPressed to "Pressed" and onReleased to
/// "Released" on this object, and they reach the minigame above with `buttonNumber`.
class MeterButton : public engine::Component {
 public:
  int buttonNumber = 0;

  void Pressed();
  void Released();
};
ENGINE_REFLECTED(MeterButton);
