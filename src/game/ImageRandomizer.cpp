/*
 * Draws one picture path with equal chance for GamePanel::Show, which loads nothing when the
 * result is empty.
 */
#include "src/game/ImageRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/services/Services.h"

std::string ImageRandomizer::PickRandomImage() const {
  if (imageNames.empty()) {
    engine::Log::Error("ImageRandomizer " + gameObject().Path() + " has no imageNames to pick from");
    return {};
  }
  // The upper bound is exclusive: three names give index 0, 1 or 2.
  return imageNames[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(imageNames.size())))];
}

ENGINE_COMPONENT(ImageRandomizer) { type.Field("imageNames", &ImageRandomizer::imageNames); }
