// The browser build has no threads: the pictures are made one after another.
#include "engine/platform/PixelsSideBySide.h"

namespace engine {

void MakePixelsSideBySide(std::vector<std::shared_ptr<DeferredPixels>>& pending) {
  for (const auto& pixels : pending) pixels->Make();
  pending.clear();
}

}  // namespace engine
