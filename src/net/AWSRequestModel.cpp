#include "src/net/AWSRequestModel.h"

#include "engine/core/JsonReader.h"

namespace Quorvell::Net {

AWSRequestModel::AWSRequestModel(std::string api_url, std::string api_parameters,
                                 const std::map<std::string, std::string>* api_header, std::string api_payload,
                                 std::string api_method, bool is_cached, std::string _basicGETOverrideURL)
    : apiUrl(std::move(api_url)),
      apiParameters(std::move(api_parameters)),
      apiHeader(api_header ? SerializableDictionay<std::string, std::string>(*api_header)
                           : SerializableDictionay<std::string, std::string>()),
      apiPayload(std::move(api_payload)),
      apiMethod(std::move(api_method)),
      isCached(is_cached),
      basicGETOverrideURL(std::move(_basicGETOverrideURL)) {}

std::string AWSRequestModel::ToJson() {
  apiHeaderShadow = apiHeader.ToJson().dump();
  const nlohmann::ordered_json record{{"apiUrl", apiUrl},
                                      {"apiParameters", apiParameters},
                                      {"apiPayload", apiPayload},
                                      {"apiMethod", apiMethod},
                                      {"isCached", isCached},
                                      {"apiHeaderShadow", apiHeaderShadow},
                                      {"shadowHash", shadowHash},
                                      {"basicGETOverrideURL", basicGETOverrideURL}};
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<AWSRequestModel> AWSRequestModel::FromJson(std::string_view text, std::string& error) {
  engine::Result<nlohmann::json> read = engine::ReadJson(text);
  if (!read.ok()) {
    error = read.error();
    return std::nullopt;
  }
  const nlohmann::json& record = *read;
  if (!record.is_object()) {
    error = "a request record must be a JSON object";
    return std::nullopt;
  }
  auto text_of = [&](const char* name, std::string& out) {
    const auto found = record.find(name);
    if (found == record.end()) return true;  // absent members keep their defaults
    if (!found->is_string()) {
      error = std::string("member \"") + name + "\" is not a string";
      return false;
    }
    out = found->get<std::string>();
    return true;
  };
  AWSRequestModel request("");
  request.apiPayload.clear();
  request.apiMethod.clear();
  if (!text_of("apiUrl", request.apiUrl) || !text_of("apiParameters", request.apiParameters) ||
      !text_of("apiPayload", request.apiPayload) || !text_of("apiMethod", request.apiMethod) ||
      !text_of("apiHeaderShadow", request.apiHeaderShadow) || !text_of("shadowHash", request.shadowHash) ||
      !text_of("basicGETOverrideURL", request.basicGETOverrideURL)) {
    return std::nullopt;
  }
  if (request.apiUrl.empty()) {
    error = "member \"apiUrl\" is missing or empty";
    return std::nullopt;
  }
  if (const auto cached = record.find("isCached"); cached != record.end() && cached->is_boolean()) {
    request.isCached = cached->get<bool>();
  }
  if (!request.apiHeaderShadow.empty()) {
    const engine::Result<nlohmann::json> headers = engine::ReadJson(request.apiHeaderShadow);
    if (!headers.ok()) {
      error = "member \"apiHeaderShadow\" is not JSON: " + headers.error();
      return std::nullopt;
    }
    request.apiHeader = SerializableDictionay<std::string, std::string>::FromJson(*headers);
  }
  return request;
}

}  // namespace Quorvell::Net
