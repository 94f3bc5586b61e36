#pragma once
// A world object that answers taps through its collider: each click turns its sprite a shade.
#include "engine/core/Component.h"

namespace app {

class SampleCrate : public engine::Component {
 public:
  int taps = 0;

  void OnClick();
};
ENGINE_REFLECTED(SampleCrate);

}  // namespace app
