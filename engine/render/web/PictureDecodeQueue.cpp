// The browser build has no threads (they would need cross-origin isolation): each picture decodes
// on its first draw, as in a headless run, and the queue holds nothing.
#include "engine/render/PictureDecodeQueue.h"

namespace engine {

PictureDecodeQueue::PictureDecodeQueue() = default;

PictureDecodeQueue::~PictureDecodeQueue() = default;

void PictureDecodeQueue::Submit(const Texture&) {}

void PictureDecodeQueue::Begin() {}

void PictureDecodeQueue::WaitUntilIdle() {}

}  // namespace engine
