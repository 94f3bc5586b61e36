#pragma once
// The calls under "/venners/": each path, the first code of its block, and how a request body
// becomes an answer.
#include <span>
#include <string>
#include <string_view>

#include "server/backend/AccountService.h"

namespace bt::server {

/// One call under "/venners/".
struct Call {
  const char* path;
  int block;
  /// Answers the parsed body for the client address (the login throttle counts per client).
  Answer (*run)(AccountService& service, const nlohmann::json& body, const std::string& client);
};

/// Every call, in the order of their blocks.
[[nodiscard]] std::span<const Call> Calls();
/// The call of `path`, or null.
[[nodiscard]] const Call* CallOf(std::string_view path);
/// Reads the request body and runs the call for `client`; a body that is not JSON gets the call's
/// "missing arguments" code.
[[nodiscard]] Answer AnswerCall(AccountService& service, const Call& call, std::string_view body, const std::string& client);

}  // namespace bt::server
