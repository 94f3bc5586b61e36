#include "engine/core/AsyncWork.h"

#include <algorithm>

namespace engine {

void AsyncWork::Add(AsyncSource& source) { sources_.push_back(&source); }

void AsyncWork::Remove(AsyncSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AsyncWork::Poll() {
  // By index: a source's Poll may add or remove sources.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Poll();
}

bool AsyncWork::Pending() const {
  return std::any_of(sources_.begin(), sources_.end(), [](const AsyncSource* s) { return s->Pending(); });
}

void AsyncWork::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const auto inProgress = [this] {
    return std::any_of(sources_.begin(), sources_.end(), [](const AsyncSource* s) { return s->InProgress(); });
  };
  // Until all of it is done, not just until some progress: work that finishes within the limit then
  // always lands on the same frame, whatever the machine's speed, which keeps seeded runs alike.
  // Every busy source gets at least one call, even once the limit is spent: a source that finishes
  // its work regardless of the limit (local files) must not be skipped because a download used it up.
  do {
    for (AsyncSource* source : sources_) {
      if (!source->InProgress()) continue;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      source->WaitForProgress(std::max(left, std::chrono::milliseconds(0)));
    }
  } while (inProgress() && std::chrono::steady_clock::now() < deadline);
}

}  // namespace engine
