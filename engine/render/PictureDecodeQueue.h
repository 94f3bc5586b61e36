#pragma once
// Decodes loaded pictures on a background thread, so that a window's frames find them ready
// instead of stalling on the first draw of each.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/Texture.h"

namespace engine {

/// One background thread that makes deferred pixels in the order they were submitted, once Begin
/// has been called: a window begins once its first frame is on screen, which draws its own
/// pictures side by side, so that until then the thread takes neither a core nor the memory of
/// pictures not shown yet. A first read on the main thread never waits for the queue: it makes the
/// pixels itself, or waits only for the decode the thread already began.
class PictureDecodeQueue {
 public:
  PictureDecodeQueue();
  /// Stops after the decode in progress; what is still queued is left to first reads.
  ~PictureDecodeQueue();
  PictureDecodeQueue(const PictureDecodeQueue&) = delete;
  PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

  /// Queues the texture's deferred pixels, if it has any.
  void Submit(const Texture& texture);
  /// Lets the thread decode what is queued and what comes later.
  void Begin();
  /// Blocks until everything submitted so far is decoded or dropped; before Begin, returns at once.
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<DeferredPixels>> queued_;
  bool begun_ = false;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
