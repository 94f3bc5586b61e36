/*
 * Shares a list of deferred pictures between the calling thread and a few helpers, which draw
 * indices from one atomic counter, so no entry is taken twice.
 */
#include "engine/platform/PixelsSideBySide.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {
namespace {

// Beyond about four, the decoders wait on memory more than they gain.
constexpr unsigned kMostThreads = 4;

}  // namespace

void MakePixelsSideBySide(std::vector<std::shared_ptr<DeferredPixels>>& pending) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const auto threads = static_cast<std::size_t>(std::min({cores, kMostThreads, static_cast<unsigned>(pending.size())}));
  std::atomic<std::size_t> next = 0;
  auto work = [&] {
    for (std::size_t i = next++; i < pending.size(); i = next++) pending[i]->Make();
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads > 0 ? threads - 1 : 0);
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  // Helpers use `next` and `pending` by reference, so they must finish before the list is emptied.
  for (std::thread& helper : helpers) helper.join();
  pending.clear();
}

}  // namespace engine
