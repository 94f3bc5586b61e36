#pragma once
// The HTTP server's workers, started as callers need them rather than all at start-up: the game
// starts its backend before its first frame, and most runs never have more than a few connections.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace bt::server {

/// A task queue of at most `maxThreads` workers; a worker is started when a job arrives and every
/// started worker is busy. Workers stay until shutdown, which runs the jobs still queued first.
class GrowingThreadPool final : public httplib::TaskQueue {
 public:
  explicit GrowingThreadPool(std::size_t maxThreads) : maxThreads_(maxThreads) {}
  ~GrowingThreadPool() override { shutdown(); }
  GrowingThreadPool(const GrowingThreadPool&) = delete;
  GrowingThreadPool& operator=(const GrowingThreadPool&) = delete;

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

  /// Workers started so far.
  [[nodiscard]] std::size_t threads() const;

 private:
  void Work();

  const std::size_t maxThreads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool shutdown_ = false;
};

}  // namespace bt::server
