#pragma once
// The process-wide event that announces every finished live request.
#include <utility>
#include <vector>

#include "src/net/AWSResponseModel.h"

namespace Quorvell::Net {

/// Subscribers of the request-finished event, called in subscription order.
class ApiCallFinishedEvent {
 public:
  /// Subscribes `handler`; the returned number unsubscribes it.
  int Add(OnApiCallFinished handler) {
    subscribers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int subscription) {
    std::erase_if(subscribers_, [&](const auto& s) { return s.first == subscription; });
  }
  [[nodiscard]] bool HasSubscribers() const { return !subscribers_.empty(); }
  /// Calls every handler subscribed when the event was raised, even if one unsubscribes another.
  void Raise(const AWSResponseModel& response) const {
    const auto current = subscribers_;
    for (const auto& [id, handler] : current) handler(response);
  }

 private:
  std::vector<std::pair<int, OnApiCallFinished>> subscribers_;
  int lastId_ = 0;
};

}  // namespace Quorvell::Net
