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

/// A task queue of at most `maxThreads` + `reservedThreads` workers; a worker is started when a
/// job arrives and every started worker is busy. A job that starts while `maxThreads` jobs are
/// running runs on a reserved worker (OnReservedWorker tells it so). Workers stay until shutdown,
/// which runs the jobs still queued first.
class GrowingThreadPool final : public httplib::TaskQueue {
 public:
  explicit GrowingThreadPool(std::size_t maxThreads, std::size_t reservedThreads = 0)
      : maxThreads_(maxThreads), reservedThreads_(reservedThreads) {}
  ~GrowingThreadPool() override { shutdown(); }
  GrowingThreadPool(const GrowingThreadPool&) = delete;
  GrowingThreadPool& operator=(const GrowingThreadPool&) = delete;

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

  /// Workers started so far.
  [[nodiscard]] std::size_t threads() const;
  /// True inside a job that started while every unreserved worker was busy.
  [[nodiscard]] static bool OnReservedWorker();

 private:
  void Work();

  const std::size_t maxThreads_;
  const std::size_t reservedThreads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  std::size_t running_ = 0;
  bool shutdown_ = false;
};

}  // namespace bt::server
