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

/// One background thread that makes deferred pixels in the order they were submitted. A first
/// read on the main thread never waits for the queue: it makes the pixels itself, or waits only
/// for the decode the thread already began.
class PictureDecodeQueue {
 public:
  PictureDecodeQueue();
  /// Stops after the decode in progress; what is still queued is left to first reads.
  ~PictureDecodeQueue();
  PictureDecodeQueue(const PictureDecodeQueue&) = delete;
  PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

  /// Queues the texture's deferred pixels, if it has any.
  void Submit(const Texture& texture);
  /// Blocks until everything submitted so far is decoded or dropped.
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<DeferredPixels>> queued_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
