// The backend's workers start only as jobs need them, run side by side up to their limit, and
// finish every queued job when the pool shuts down.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include "server/backend/GrowingThreadPool.h"

namespace bt::server {
namespace {

/// Jobs that hold their worker until released, counting how many run at once.
class Gate {
 public:
  std::function<void()> Job() {
    return [this] {
      std::unique_lock lock(mutex_);
      ++running_;
      ++started_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      --running_;
    };
  }
  /// Waits until `count` jobs have started.
  void AwaitStarted(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int running() {
    std::lock_guard lock(mutex_);
    return running_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int running_ = 0, started_ = 0;
  bool open_ = false;
};

TEST(GrowingThreadPool, StartsWorkersOnlyForJobsThatFindNoneFreeUpToItsLimit) {
  GrowingThreadPool pool(3);
  EXPECT_EQ(pool.threads(), 0u);
  Gate gate;
  for (int i = 0; i < 3; ++i) pool.enqueue(gate.Job());
  gate.AwaitStarted(3);
  EXPECT_EQ(gate.running(), 3);
  EXPECT_EQ(pool.threads(), 3u);

  std::atomic<int> later{0};
  for (int i = 0; i < 4; ++i) pool.enqueue([&later] { ++later; });
  EXPECT_EQ(pool.threads(), 3u) << "the limit holds while every worker is busy";
  gate.Open();
  pool.shutdown();
  EXPECT_EQ(later.load(), 4) << "queued jobs run before the workers stop";
}

TEST(GrowingThreadPool, AJobThatFindsEveryUnreservedWorkerBusyRunsOnAReservedOne) {
  GrowingThreadPool pool(2, 1);
  Gate gate;
  std::atomic<int> reservedAmongFirst{0};
  for (int i = 0; i < 2; ++i) {
    pool.enqueue([&, job = gate.Job()] {
      reservedAmongFirst += GrowingThreadPool::OnReservedWorker();
      job();
    });
  }
  gate.AwaitStarted(2);
  std::promise<bool> third;
  pool.enqueue([&third] { third.set_value(GrowingThreadPool::OnReservedWorker()); });
  EXPECT_TRUE(third.get_future().get()) << "started while both unreserved workers were busy";
  EXPECT_EQ(pool.threads(), 3u);
  gate.Open();
  pool.shutdown();
  EXPECT_EQ(reservedAmongFirst.load(), 0);
  EXPECT_FALSE(GrowingThreadPool::OnReservedWorker()) << "outside any job";
}

}  // namespace
}  // namespace bt::server
