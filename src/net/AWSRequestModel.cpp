/*
 * Builds a request record and carries it through one line of JSON and back. ToJson packs the
 * header map into a string member, and FromJson parses that string as a second JSON document to
 * get the map again. The record must stay on one line, because AWSWrapper keeps its replay file as
 * one record per line.
 */
#include "src/net/AWSRequestModel.h"

#include "engine/core/JsonReader.h"

namespace Quorvell::Net {

// A null api_header gives an empty header map; apiHeaderShadow and shadowHash start empty and are
// filled later.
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
  // Must come before the record is built, which copies this text; header changes made after that
  // need another ToJson.
  apiHeaderShadow = apiHeader.ToJson().dump();
  const nlohmann::ordered_json record{{"apiUrl", apiUrl},
                                      {"apiParameters", apiParameters},
                                      {"apiPayload", apiPayload},
                                      {"apiMethod", apiMethod},
                                      {"isCached", isCached},
                                      {"apiHeaderShadow", apiHeaderShadow},
                                      {"shadowHash", shadowHash},
                                      {"basicGETOverrideURL", basicGETOverrideURL}};
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
  // instead.
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::Result<AWSRequestModel> AWSRequestModel::FromJson(std::string_view text) {
  const engine::Result<nlohmann::json> read = engine::ReadJson(text);
  if (!read) return engine::Failure(read.error());
  const nlohmann::json& record = *read;
  if (!record.is_object()) return engine::Failure("a request record must be a JSON object");
  AWSRequestModel request("");
  // The constructor put "{}" and "POST" into these two; clearing them makes an absent member read
  // as empty.
  request.apiPayload.clear();
  request.apiMethod.clear();
  const std::pair<const char*, std::string*> members[] = {
      {"apiUrl", &request.apiUrl},         {"apiParameters", &request.apiParameters},
      {"apiPayload", &request.apiPayload}, {"apiMethod", &request.apiMethod},
      {"apiHeaderShadow", &request.apiHeaderShadow}, {"shadowHash", &request.shadowHash},
      {"basicGETOverrideURL", &request.basicGETOverrideURL},
  };
  for (const auto& [name, out] : members) {
    const auto found = record.find(name);
    if (found == record.end()) continue;  // absent members keep their defaults
    if (!found->is_string()) return engine::Failure(std::string("member \"") + name + "\" is not a string");
    *out = found->get<std::string>();
  }
  if (request.apiUrl.empty()) return engine::Failure("member \"apiUrl\" is missing or empty");
  // A value that is not a boolean is passed over and leaves false, while a wrong type in the
  // string members fails the read.
  if (const auto cached = record.find("isCached"); cached != record.end() && cached->is_boolean()) {
    request.isCached = cached->get<bool>();
  }
  if (!request.apiHeaderShadow.empty()) {
    const engine::Result<nlohmann::json> headers = engine::ReadJson(request.apiHeaderShadow);
    if (!headers) return engine::Failure("member \"apiHeaderShadow\" is not JSON: " + headers.error());
    request.apiHeader = SerializableDictionay<std::string, std::string>::FromJson(*headers);
  }
  return request;
}

}  // namespace Quorvell::Net
