/*
 * Works out how long a clip lasts, from its set length or its last key.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const AnimationTrack& t : tracks) last = std::max(last, t.keys.duration());
  return last;
}

}  // namespace engine
