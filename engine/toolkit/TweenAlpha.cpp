/*
 * Adds the object's UI graphic to its other visuals, for reading and writing alike.
 */
#include "engine/toolkit/TweenAlpha.h"

namespace engine {

AlphaTarget TweenAlpha::LookUp() const {
  AlphaTarget target = AlphaTarget::Of(gameObject());
  target.readGraphic = target.writeGraphic = gameObject().GetComponent<Graphic>();
  return target;
}

}  // namespace engine
