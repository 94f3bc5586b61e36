#pragma once
// The record of one backend request, as queued, sent and kept in the replay cache.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "src/net/SerializableDictionay.h"

namespace Quorvell::Net {

/// One request to the backend. Written to JSON without `apiHeader`: the headers travel as JSON
/// text in `apiHeaderShadow`.
class AWSRequestModel {
 public:
  std::string apiUrl;
  std::string apiParameters;
  SerializableDictionay<std::string, std::string> apiHeader;
  std::string apiPayload;
  std::string apiMethod;
  bool isCached = false;
  std::string apiHeaderShadow;
  std::string shadowHash;
  std::string basicGETOverrideURL;

  /// Copies `api_header`, so later changes of the caller's map do not reach the request.
  explicit AWSRequestModel(std::string api_url, std::string api_parameters = "",
                           const std::map<std::string, std::string>* api_header = nullptr, std::string api_payload = "{}",
                           std::string api_method = "POST", bool is_cached = false, std::string _basicGETOverrideURL = "");

  /// The record's JSON text, one line; fills `apiHeaderShadow` first.
  [[nodiscard]] std::string ToJson();
  /// Reads a record written by ToJson and rebuilds its headers; the error says what was wrong.
  [[nodiscard]] static engine::Result<AWSRequestModel> FromJson(std::string_view text);
};

}  // namespace Quorvell::Net
