#pragma once
// A world's asynchronous work: the sources polled at the start of every frame, and the wait for
// what they still have outstanding.
#include <chrono>
#include <vector>

namespace engine {

/// Platform work that finishes outside the frame loop (an HTTP transfer, a background load).
class AsyncSource {
 public:
  virtual ~AsyncSource() = default;
  /// Called once at the start of every frame to collect finished work.
  virtual void Poll() = 0;
  /// Whether work is outstanding.
  [[nodiscard]] virtual bool Pending() const = 0;
  /// Whether outstanding work is still being done, rather than done and waiting for Poll.
  [[nodiscard]] virtual bool InProgress() const { return Pending(); }
  /// Blocks for at most `limit` or until some outstanding work makes progress.
  virtual void WaitForProgress(std::chrono::milliseconds limit) = 0;
};

class AsyncWork {
 public:
  void Add(AsyncSource& source);
  void Remove(AsyncSource& source);
  /// Polls every source, in the order they were added.
  void Poll();
  [[nodiscard]] bool Pending() const;
  /// Waits until no source has work in progress, for at most `limit`.
  void Wait(std::chrono::milliseconds limit);

 private:
  std::vector<AsyncSource*> sources_;
};

}  // namespace engine
