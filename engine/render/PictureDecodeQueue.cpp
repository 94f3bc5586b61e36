/*
 * Work runs on the queue's own thread and takes one picture at a time; Submit, Begin and the
 * destructor change the state under mutex_, then notify the condition variable that Work and
 * WaitUntilIdle share.
 */
#include "engine/render/PictureDecodeQueue.h"

namespace engine {

// thread_ is declared last, so the mutex and flags exist before Work uses them.
PictureDecodeQueue::PictureDecodeQueue() : thread_([this] { Work(); }) {}

PictureDecodeQueue::~PictureDecodeQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PictureDecodeQueue::Submit(const Texture& texture) {
  auto pixels = texture.pendingPixels();
  if (!pixels) return;
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(pixels));
  }
  changed_.notify_all();
}

void PictureDecodeQueue::Begin() {
  {
    std::lock_guard lock(mutex_);
    begun_ = true;
  }
  changed_.notify_all();
}

void PictureDecodeQueue::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !begun_ || (queued_.empty() && !busy_); });
}

void PictureDecodeQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || (begun_ && !queued_.empty()); });
    if (stopping_) return;
    std::shared_ptr<DeferredPixels> pixels = std::move(queued_.front());
    queued_.pop_front();
    // Held by the queue alone, the picture was released or already read: nothing to make.
    if (pixels.use_count() > 1) {
      // Decoding runs unlocked so that Submit is not held up; busy_ keeps WaitUntilIdle waiting
      // though the queue may already be empty.
      busy_ = true;
      lock.unlock();
      pixels->Make();
      pixels.reset();
      lock.lock();
      busy_ = false;
    }
    if (queued_.empty()) changed_.notify_all();
  }
}

}  // namespace engine
