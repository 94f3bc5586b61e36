// The HTTP client of the browser build: each transfer is one emscripten_fetch (an XMLHttpRequest)
// that the browser runs between frames; Poll hands the finished ones to their requests, as the
// desktop's libcurl client does. The browser checks the peer's certificate and keeps pages to
// their own origin, so neither the trust settings nor a key pin apply here.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSettings.h"

namespace engine {

/// One fetch and what it keeps alive while the browser runs it.
struct HttpClient::Transfer {
  HttpHandle request;
  emscripten_fetch_t* fetch = nullptr;
  std::string requestBody;
  std::vector<std::string> headerTexts;
  std::vector<const char*> headerList;  // name, value, ..., null
  std::size_t maxBodyBytes = 0;
  bool finished = false;

  ~Transfer() {
    if (fetch) emscripten_fetch_close(fetch);
  }
};

// The fetch's callbacks reach the transfer through its user data.
struct HttpCallbacks {
  static void OnFinished(emscripten_fetch_t* fetch) { static_cast<HttpClient::Transfer*>(fetch->userData)->finished = true; }

  /// Cancelled transfers wait here for the browser to finish them: closing a fetch that is still
  /// running would leave the browser writing into its freed record.
  static std::vector<std::unique_ptr<HttpClient::Transfer>>& Abandoned() {
    static std::vector<std::unique_ptr<HttpClient::Transfer>> transfers;
    return transfers;
  }
};

namespace {

/// The answer's headers as the browser gives them (names in lower case), with "STATUS" holding a
/// status line in the desktop's form.
HttpHeaders ResponseHeaders(emscripten_fetch_t* fetch) {
  HttpHeaders headers;
  std::string text(emscripten_fetch_get_response_headers_length(fetch), '\0');
  if (!text.empty()) {
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size() + 1);
    char** pairs = emscripten_fetch_unpack_response_headers(text.c_str());
    for (char** pair = pairs; pair && pair[0] && pair[1]; pair += 2) headers[pair[0]] = pair[1];
    emscripten_fetch_free_unpacked_response_headers(pairs);
  }
  headers["STATUS"] = "HTTP/1.1 " + std::to_string(fetch->status) + (fetch->statusText[0] ? " " : "") + fetch->statusText;
  return headers;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  running_.clear();
  HttpCallbacks::Abandoned().clear();
}

HttpHandle HttpClient::Start(const std::string& url, const std::string* body, const std::map<std::string, std::string>& headers) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Refuse(request, "only http and https addresses are fetched");

  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBodyBytes = HttpConfig().maxBodyBytes;
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, body ? "POST" : "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.onsuccess = HttpCallbacks::OnFinished;
  attributes.onerror = HttpCallbacks::OnFinished;
  attributes.userData = transfer.get();
  if (body) {
    transfer->requestBody = *body;
    attributes.requestData = transfer->requestBody.data();
    attributes.requestDataSize = transfer->requestBody.size();
    for (const auto& [name, value] : headers) {
      transfer->headerTexts.push_back(name);
      transfer->headerTexts.push_back(value);
    }
    for (const std::string& text : transfer->headerTexts) transfer->headerList.push_back(text.c_str());
    transfer->headerList.push_back(nullptr);
    attributes.requestHeaders = transfer->headerList.data();
  }
  transfer->fetch = emscripten_fetch(&attributes, url.c_str());
  if (!transfer->fetch) return Refuse(request, "the browser refused to start the request");
  running_.push_back(std::move(transfer));
  JoinFrameLoop();
  return request;
}

bool HttpClient::Collect() {
  std::erase_if(HttpCallbacks::Abandoned(), [](const auto& transfer) { return transfer->finished; });
  bool finished = false;
  for (std::size_t i = 0; i < running_.size();) {
    Transfer& transfer = *running_[i];
    if (!transfer.finished) {
      ++i;
      continue;
    }
    emscripten_fetch_t* fetch = transfer.fetch;
    HttpRequest& request = *transfer.request;
    std::string error;
    // The browser tells no reason for a failed transfer (no connection, a refused certificate, a
    // refused origin): it reads as status 0.
    if (fetch->status == 0) {
      error = "the browser could not complete the request";
    } else {
      request.status_ = fetch->status;
      request.headers_ = ResponseHeaders(fetch);
      if (fetch->numBytes > transfer.maxBodyBytes) {
        error = "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes refused";
      } else {
        request.body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
      }
    }
    Complete(transfer, std::move(error));
    finished = true;
  }
  return finished;
}

void HttpClient::Complete(Transfer& transfer, std::string error) {
  transfer.request->error_ = std::move(error);
  transfer.request->done_ = true;
  const auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& t) { return t.get() == &transfer; });
  if (!transfer.finished) HttpCallbacks::Abandoned().push_back(std::move(*found));
  running_.erase(found);
}

void HttpClient::Cancel(HttpRequest& request) {
  if (CancelRefused(request)) return;
  const auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& t) { return t->request.get() == &request; });
  if (found != running_.end()) Complete(**found, "cancelled");
}

// The browser answers only between frames, so there is nothing to wait on inside one.
void HttpClient::WaitForProgress(std::chrono::milliseconds) { Collect(); }

}  // namespace engine
