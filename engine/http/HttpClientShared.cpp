// The HTTP client's parts that do not depend on how transfers run (libcurl on the desktop, the
// page in the browser).
#include "engine/http/HttpClient.h"

#include <utility>

#include "engine/http/HttpSettings.h"

namespace engine {

HttpSettings& HttpConfig() {
  static HttpSettings settings;
  return settings;
}

void HttpRequest::Cancel() {
  // A finished transfer keeps its answer and error, because the client is not asked to cancel it.
  if (!done_) HttpClient::Instance().Cancel(*this);
}

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

HttpHandle HttpClient::Get(const std::string& url, const std::map<std::string, std::string>& headers) {
  // The null body marks a GET. Post passes a pointer even for an empty body, so the two stay
  // distinct.
  return Start(url, nullptr, headers);
}

HttpHandle HttpClient::Post(const std::string& url, std::string body, const std::map<std::string, std::string>& headers) {
  return Start(url, &body, headers);
}

HttpHandle HttpClient::Refuse(HttpHandle request, std::string error) {
  refused_.emplace_back(request, std::move(error));
  JoinFrameLoop();
  return request;
}

void HttpClient::JoinFrameLoop() {
  // The returned service is not needed, since constructing HttpFramePump is what adds the client
  // to the world's async sources. Without a current world nothing is hooked in.
  if (World::HasCurrent()) (void)World::Current().Service<HttpFramePump>();
}

bool HttpClient::CancelRefused(HttpRequest& request) {
  // Requests are matched by address. The erase drops the client's handle before the request is
  // written to, so the caller must still hold one.
  if (std::erase_if(refused_, [&](const auto& r) { return r.first.get() == &request; }) > 0) {
    request.error_ = "cancelled";
    request.done_ = true;
    return true;
  }
  return false;
}

void HttpClient::Poll() {
  // The exchange empties refused_ before any request is marked done.
  for (auto& [request, error] : std::exchange(refused_, {})) {
    request->error_ = std::move(error);
    request->done_ = true;
  }
  Collect();
}

bool HttpClient::Pending() const { return !running_.empty() || !refused_.empty(); }

HttpFramePump::HttpFramePump(World& world) : world_(world) { world_.AddAsyncSource(*this); }

HttpFramePump::~HttpFramePump() { world_.RemoveAsyncSource(*this); }

}  // namespace engine
