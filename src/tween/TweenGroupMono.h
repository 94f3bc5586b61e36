#pragma once
#include "src/tween/TweenGroup.h"

/// A tween group placed on an object, so buttons and events can play it.
class TweenGroupMono : public engine::Component {
 public:
  TweenGroup group;

  void Play() { group.Play(); }
};
ENGINE_REFLECTED(TweenGroupMono);
