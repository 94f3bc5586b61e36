#pragma once
// The "/healthz" answer a load balancer polls: whether the database answers, and its schema version.
#include <nlohmann/json.hpp>

#include "server/backend/AccountStore.h"

namespace bt::server {

struct Health {
  /// 200 when the database answers, else 503.
  int status = 503;
  nlohmann::json body;
};

/// Asks the database for its schema version; the reason of a failure is kept out of the answer,
/// which anyone may read.
[[nodiscard]] Health CheckHealth(AccountStore& store);

}  // namespace bt::server
