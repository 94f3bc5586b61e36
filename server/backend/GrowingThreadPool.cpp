/*
 * Runs queued jobs on threads that enqueue starts on demand and that loop in Work until shutdown.
 * mutex_ guards the queue, the counters and the thread list, and is released while a job runs.
 */
#include "server/backend/GrowingThreadPool.h"

namespace bt::server {
namespace {

thread_local bool onReservedWorker = false;

}  // namespace

void GrowingThreadPool::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Idle workers take queued jobs first; only jobs beyond them need a new worker.
    if (jobs_.size() > idle_ && threads_.size() < maxThreads_ + reservedThreads_) threads_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void GrowingThreadPool::shutdown() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    shutdown_ = true;
    // Joining happens outside the lock, which Work needs to finish; after the swap a second call,
    // such as the destructor's, finds nothing to join.
    workers.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& worker : workers) worker.join();
}

bool GrowingThreadPool::OnReservedWorker() { return onReservedWorker; }

std::size_t GrowingThreadPool::threads() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

void GrowingThreadPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return !jobs_.empty() || shutdown_; });
    --idle_;
    if (jobs_.empty()) return;  // shut down, and nothing left to run
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Judged before this job is counted: with maxThreads_ 4, the fifth job running at once is the
    // first reserved one.
    onReservedWorker = running_ >= maxThreads_;
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    --running_;
  }
}

}  // namespace bt::server
