#pragma once
// The record of one finished backend request, answered or not.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quorvell::Net {

/// What a finished request brought back. `apiHeader` is absent when the request timed out or
/// failed before any HTTP status came back.
class AWSResponseModel {
 public:
  bool isTimeout = false;
  std::string apiHash;
  std::optional<std::map<std::string, std::string>> apiHeader;
  std::string apiResponse;
  /// Always false: nothing sets it.
  bool isCached = false;

  AWSResponseModel(bool is_timeout, std::string api_hash, std::optional<std::map<std::string, std::string>> api_header,
                   std::string api_response, bool is_cached);

  /// The HTTP status of the answer, or -1 (see GetStatusCode of a header map).
  [[nodiscard]] int GetStatusCode() const;
  /// The first three consecutive digits of the "STATUS" header's status line, or -1 when there
  /// are no headers, no "STATUS", or no such digits.
  [[nodiscard]] static int GetStatusCode(const std::optional<std::map<std::string, std::string>>& header);
};

/// The handler type of the request-finished event.
using OnApiCallFinished = std::function<void(const AWSResponseModel& response)>;

}  // namespace Quorvell::Net
