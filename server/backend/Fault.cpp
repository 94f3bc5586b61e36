/*
 * Splits one text into a path and a failure kind, then matches the kind against four forms in
 * turn. A number that does not parse or lies out of range falls through to the same error as an
 * unknown kind.
 */
#include "server/backend/Fault.h"

#include <string_view>
#include <type_traits>

#include "engine/core/DecimalText.h"

namespace bt::server {

std::optional<Fault> ParseFault(const std::string& text, std::string& error) {
  // The last colon divides the text, so a path may hold colons itself: "/a:b:drop" gives path
  // "/a:b" and kind "drop".
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || text[0] != '/') {
    error = "fault \"" + text + "\" is not PATH:KIND with PATH starting with '/'";
    return std::nullopt;
  }
  Fault fault;
  fault.path = text.substr(0, colon);
  const std::string kind = text.substr(colon + 1);
  // The type of `out` picks the parser, double for the delay and int for the status; a failed read
  // leaves `out` as it was.
  auto number = [&](const std::string& prefix, auto& out) {
    const auto read = engine::ReadDecimal<std::remove_reference_t<decltype(out)>>(std::string_view(kind).substr(prefix.size()));
    if (read) out = *read;
    return read.has_value();
  };
  if (kind == "drop") {
    fault.kind = Fault::Kind::Drop;
  } else if (kind == "garbage") {
    fault.kind = Fault::Kind::Garbage;
  } else if (kind.starts_with("delay=") && number("delay=", fault.delaySeconds) && fault.delaySeconds >= 0) {
    fault.kind = Fault::Kind::Delay;
  } else if (kind.starts_with("status=") && number("status=", fault.status) && fault.status >= 100 && fault.status <= 599) {
    fault.kind = Fault::Kind::Status;
  } else {
    error = "fault kind \"" + kind + "\" in \"" + text + "\" is not delay=SECONDS, drop, status=CODE (100-599) or garbage";
    return std::nullopt;
  }
  return fault;
}

}  // namespace bt::server
