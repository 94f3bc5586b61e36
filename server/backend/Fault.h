#pragma once
// Injected failures for tests: a path answers late, not at all, with a status, or with garbage.
#include <optional>
#include <string>

namespace bt::server {

/// One injected failure on one request path.
struct Fault {
  enum class Kind { Delay, Drop, Status, Garbage };
  std::string path;
  Kind kind = Kind::Drop;
  double delaySeconds = 0;  // Delay
  int status = 0;           // Status
};

/// Parses "PATH:KIND" with KIND one of delay=SECONDS, drop, status=CODE, garbage. On failure
/// returns nothing and sets `error` to the reason.
[[nodiscard]] std::optional<Fault> ParseFault(const std::string& text, std::string& error);

}  // namespace bt::server
