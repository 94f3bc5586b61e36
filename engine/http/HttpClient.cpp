#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/World.h"
#include "engine/http/HttpSettings.h"
#include "engine/http/PeerPolicy.h"

namespace engine {

/// The curl side of one running transfer.
struct HttpClient::Transfer {
  HttpHandle request;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string requestBody;
  std::string pinnedKey;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

/// The key exchanges offered, fastest first; every TLS 1.3 peer has P-256.
constexpr const char* kTlsGroups = "X25519:P-256";

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// curl's callbacks reach the transfer through their user pointer.
struct HttpCallbacks {
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    HttpRequest& request = *static_cast<HttpClient::Transfer*>(user)->request;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // Each status line starts a new response (after "100 Continue", for instance).
      request.headers_.clear();
      request.body_.clear();
      request.headers_["STATUS"] = Trimmed(line);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      request.headers_[std::string(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
    return size * count;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const size_t bytes = size * count;
    std::string& body = transfer.request->body_;
    if (body.size() + bytes > transfer.maxBodyBytes) {
      transfer.bodyTooLarge = true;
      return 0;  // a short count makes curl abort the transfer
    }
    body.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("HTTP client: curl_multi_init failed");
  // The multi handle already keeps connections open between transfers; sharing TLS sessions and
  // name lookups as well lets a new connection to a known peer resume instead of starting over.
  // Transfers run on one thread only, so the share needs no locks.
  share_ = curl_share_init();
  if (!share_) throw std::runtime_error("HTTP client: curl_share_init failed");
  curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

HttpClient::~HttpClient() {
  for (auto& transfer : running_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  running_.clear();
  curl_multi_cleanup(Multi(multi_));
  curl_share_cleanup(static_cast<CURLSH*>(share_));
}

HttpHandle HttpClient::Start(const std::string& url, const std::string* body, const std::map<std::string, std::string>& headers) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  auto refuse = [&](std::string error) { return Refuse(request, std::move(error)); };
  if (std::string refusal = CheckPeerAddress(url); !refusal.empty()) return refuse(std::move(refusal));

  const HttpSettings& settings = HttpConfig();
  if (settings.peerReady.valid()) settings.peerReady.wait();
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBodyBytes = settings.maxBodyBytes;
  if (!settings.pinnedCertificateFile.empty()) {
    transfer->pinnedKey = PinFor(settings.pinnedCertificateFile);
    if (transfer->pinnedKey.empty()) {
      return refuse("pinned certificate \"" + settings.pinnedCertificateFile + "\" cannot be read");
    }
  }

  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) return refuse("curl_easy_init failed");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Left to the machine's OpenSSL settings the key exchange may be P-384, some twenty times the
  // cost of X25519 on every handshake.
  curl_easy_setopt(easy, CURLOPT_SSL_EC_CURVES, kTlsGroups);
  curl_easy_setopt(easy, CURLOPT_SHARE, share_);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  if (!transfer->pinnedKey.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, settings.pinnedCertificateFile.c_str());
    curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, transfer->pinnedKey.c_str());
  } else if (!settings.caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, HttpCallbacks::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, HttpCallbacks::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  if (body) {
    transfer->requestBody = *body;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
    // Without this curl sends "Expect: 100-continue" with larger bodies and waits for the go-ahead.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
  }
  for (const auto& [name, value] : headers) {
    transfer->headerList = curl_slist_append(transfer->headerList, (name + ": " + value).c_str());
  }
  if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

  curl_multi_add_handle(Multi(multi_), easy);
  running_.push_back(std::move(transfer));
  JoinFrameLoop();
  // Start sending at once; what has finished is collected by the next Poll.
  int stillRunning = 0;
  curl_multi_perform(Multi(multi_), &stillRunning);
  return request;
}

bool HttpClient::Collect() {
  if (running_.empty()) return false;
  int stillRunning = 0;
  curl_multi_perform(Multi(multi_), &stillRunning);
  bool finished = false;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = std::find_if(running_.begin(), running_.end(),
                                    [&](const auto& t) { return t->easy == message->easy_handle; });
    if (found == running_.end()) continue;
    Transfer& transfer = **found;
    const CURLcode result = message->data.result;
    std::string error;
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      error = "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes refused";
      transfer.request->body_.clear();
    } else if (result != CURLE_OK) {
      error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.request->status_ = status;
    Complete(transfer, std::move(error));
    finished = true;
  }
  return finished;
}

void HttpClient::Complete(Transfer& transfer, std::string error) {
  transfer.request->error_ = std::move(error);
  transfer.request->done_ = true;
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  std::erase_if(running_, [&](const auto& t) { return t.get() == &transfer; });
}

void HttpClient::Cancel(HttpRequest& request) {
  if (CancelRefused(request)) return;
  const auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const auto& t) { return t->request.get() == &request; });
  if (found != running_.end()) Complete(**found, "cancelled");
}

const std::string& HttpClient::PinFor(const std::string& certificateFile) {
  // Reading and hashing the certificate for every request would cost more than a short request.
  std::error_code error;
  const auto written = std::filesystem::last_write_time(certificateFile, error);
  if (error || certificateFile != pinnedFile_ || written != pinnedFileTime_) {
    pinnedFile_ = certificateFile;
    pinnedFileTime_ = error ? std::filesystem::file_time_type() : written;
    pin_ = error ? std::string() : PinnedPublicKey(certificateFile);
  }
  return pin_;
}

void HttpClient::WaitForProgress(std::chrono::milliseconds limit) {
  if (running_.empty()) return;
  // An answer already read (while the request was being sent, say) gives the socket nothing more to
  // report, so collect first rather than sleep through the whole limit.
  if (Collect()) return;
  curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace engine
