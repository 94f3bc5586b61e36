// The HTTP client's parts that do not depend on how transfers run (libcurl on the desktop, the
// page in the browser).
#include "engine/http/HttpClient.h"

#include "engine/http/HttpSettings.h"

namespace engine {

HttpSettings& HttpConfig() {
  static HttpSettings settings;
  return settings;
}

void HttpRequest::Cancel() {
  if (!done_) HttpClient::Instance().Cancel(*this);
}

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

HttpHandle HttpClient::Get(const std::string& url, const std::map<std::string, std::string>& headers) {
  return Start(url, nullptr, headers);
}

HttpHandle HttpClient::Post(const std::string& url, std::string body, const std::map<std::string, std::string>& headers) {
  return Start(url, &body, headers);
}

HttpFramePump::HttpFramePump(World& world) : world_(world) { world_.AddAsyncSource(*this); }

HttpFramePump::~HttpFramePump() { world_.RemoveAsyncSource(*this); }

}  // namespace engine
