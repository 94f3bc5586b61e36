// The browser build's HTTP client until requests go through the page's fetch: every transfer is
// refused, on the next Poll like any refusal, so the account layer reports it and the game plays on.
#include "engine/http/HttpClient.h"

#include <utility>


namespace engine {

struct HttpClient::Transfer {};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpHandle HttpClient::Start(const std::string& url, const std::string*, const std::map<std::string, std::string>&) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  refused_.emplace_back(request, "HTTP is not available in the browser build yet");
  if (World::HasCurrent()) (void)World::Current().Service<HttpFramePump>();
  return request;
}

void HttpClient::Poll() {
  for (auto& [request, error] : std::exchange(refused_, {})) {
    request->error_ = std::move(error);
    request->done_ = true;
  }
}

void HttpClient::Cancel(HttpRequest& request) {
  if (std::erase_if(refused_, [&](const auto& r) { return r.first.get() == &request; }) > 0) {
    request.error_ = "cancelled";
    request.done_ = true;
  }
}

bool HttpClient::Pending() const { return !refused_.empty(); }

void HttpClient::WaitForProgress(std::chrono::milliseconds) {}

}  // namespace engine
