#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// Activates, deactivates or flips its own object, for buttons and events to call.
class SetActive : public engine::Component {
 public:
  void True() { gameObject().SetActive(true); }
  void False() { gameObject().SetActive(false); }
  void Toggle() { gameObject().SetActive(!gameObject().activeSelf()); }
};
ENGINE_REFLECTED(SetActive);
