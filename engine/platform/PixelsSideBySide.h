#pragma once
// Making several deferred pictures at once, one thread each up to a few, for a frame that is about
// to show them all: the first frame of a window shows about twenty.
#include <memory>
#include <vector>

#include "engine/platform/Texture.h"

namespace engine {

/// Makes every one of `pending` and returns once all are made. Empties `pending`, so that its
/// holds do not count as readers of the pixels.
void MakePixelsSideBySide(std::vector<std::shared_ptr<DeferredPixels>>& pending);

}  // namespace engine
