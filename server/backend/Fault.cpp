/*
 * Turns one PATH:KIND text into a Fault, or into an error message that quotes the text.
 */
#include "server/backend/Fault.h"

#include <charconv>

namespace bt::server {

std::optional<Fault> ParseFault(const std::string& text, std::string& error) {
  // Splitting at the last colon lets the path contain colons: "/a:b:drop" gives path "/a:b" and
  // kind "drop".
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || text[0] != '/') {
    error = "fault \"" + text + "\" is not PATH:KIND with PATH starting with '/'";
    return std::nullopt;
  }
  Fault fault;
  fault.path = text.substr(0, colon);
  const std::string kind = text.substr(colon + 1);
  // Reads the number after the prefix, as int or double depending on `out`. It must use up the
  // whole rest, so "delay=2x" and "delay=" are both refused.
  auto number = [&](const std::string& prefix, auto& out) {
    const char* first = kind.data() + prefix.size();
    const char* last = kind.data() + kind.size();
    const auto [end, problem] = std::from_chars(first, last, out);
    return problem == std::errc() && end == last;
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
