#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/World.h"
#include "engine/http/HttpSettings.h"
#include "engine/http/PeerPolicy.h"

namespace engine {

/// One transfer. The game's thread fills in what to send and hands it to the worker; from then
/// until the worker hands it back, only the worker touches it (the curl handle and what arrives).
struct HttpClient::Transfer {
  HttpHandle request;
  std::string url;
  std::string requestBody;
  bool post = false;
  std::map<std::string, std::string> requestHeaders;
  std::string pinnedKey;
  std::string certificateFile;
  std::string caFile;
  long connectTimeoutSeconds = 0;
  std::size_t maxBodyBytes = 0;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool bodyTooLarge = false;
  HttpHeaders headers;
  std::string body;
  long status = 0;
  std::string error;
  bool cancelled = false;  // set by the game's thread once the request reads as cancelled

  // The easy handle must already be detached from the multi handle; Complete and ~HttpClient see
  // to that.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

namespace {

/// The key exchanges offered, fastest first; every TLS 1.3 peer has P-256.
constexpr const char* kTlsGroups = "X25519:P-256";

/// How long the worker sleeps when curl asks for nothing sooner (a new transfer wakes it).
constexpr int kIdleWaitMilliseconds = 1000;

// Strips blanks and line ends from both sides: " text/html\r\n" gives "text/html", and an
// all-blank text gives "".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// curl's callbacks reach the transfer through their user pointer; they run on the worker.
struct HttpCallbacks {
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // Each status line starts a new response (after "100 Continue", for instance).
      transfer.headers.clear();
      transfer.body.clear();
      transfer.headers["STATUS"] = Trimmed(line);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      transfer.headers[std::string(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
    return size * count;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
      transfer.bodyTooLarge = true;
      return 0;  // a short count makes curl abort the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
  }
};

/// The thread that owns the multi handle: it opens the transfers handed to it, drives them, and
/// hands back the finished (and the cancelled, once curl has let go of them).
struct HttpClient::Worker {
  std::mutex mutex;
  std::condition_variable finishedSignal;
  std::vector<Transfer*> toStart;   // guarded by mutex
  std::vector<Transfer*> toCancel;  // guarded by mutex
  std::vector<Transfer*> finished;  // guarded by mutex
  bool stopping = false;            // guarded by mutex

  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  std::vector<Transfer*> running;  // the worker's own
  std::thread thread;

  Worker() {
    multi = curl_multi_init();
    if (!multi) throw std::runtime_error("HTTP client: curl_multi_init failed");
    // The multi handle already keeps connections open between transfers; sharing TLS sessions and
    // name lookups as well lets a new connection to a known peer resume instead of starting over.
    // Only this thread runs transfers, so the share needs no locks.
    share = curl_share_init();
    if (!share) throw std::runtime_error("HTTP client: curl_share_init failed");
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    thread = std::thread([this] { Run(); });
  }

  /// Stops the thread and takes the running transfers off the multi handle.
  void Stop() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    for (Transfer* transfer : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
  }

  // curl frees a share only once no transfer's handle uses it: the transfers go first.
  ~Worker() {
    curl_multi_cleanup(multi);
    curl_share_cleanup(share);
  }

  void Hand(std::vector<Transfer*>& list, Transfer& transfer) {
    {
      const std::lock_guard lock(mutex);
      list.push_back(&transfer);
    }
    curl_multi_wakeup(multi);
  }

  void Run() {
    std::vector<Transfer*> starting, cancelling, done;
    while (true) {
      {
        const std::lock_guard lock(mutex);
        if (stopping) return;
        std::swap(starting, toStart);
        std::swap(cancelling, toCancel);
      }
      for (Transfer* transfer : starting) Open(*transfer, done);
      for (Transfer* transfer : cancelling) {
        // Not yet opened (or already finished) transfers are not running: nothing to let go of.
        if (std::erase(running, transfer) > 0) {
          curl_multi_remove_handle(multi, transfer->easy);
          done.push_back(transfer);
        }
      }
      starting.clear();
      cancelling.clear();
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      Finish(done);
      if (!done.empty()) {
        {
          const std::lock_guard lock(mutex);
          finished.insert(finished.end(), done.begin(), done.end());
        }
        finishedSignal.notify_all();
        done.clear();
      }
      curl_multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
  }

  /// Sets up the curl handle of `transfer` and adds it to the multi handle; one that cannot be
  /// set up goes straight to `done` with the reason.
  void Open(Transfer& transfer, std::vector<Transfer*>& done) {
    CURL* easy = transfer.easy = curl_easy_init();
    if (!easy) {
      transfer.error = "curl_easy_init failed";
      done.push_back(&transfer);
      return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Left to the machine's OpenSSL settings the key exchange may be P-384, some twenty times the
    // cost of X25519 on every handshake.
    curl_easy_setopt(easy, CURLOPT_SSL_EC_CURVES, kTlsGroups);
    curl_easy_setopt(easy, CURLOPT_SHARE, share);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, transfer.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (!transfer.pinnedKey.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, transfer.certificateFile.c_str());
      curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, transfer.pinnedKey.c_str());
    } else if (!transfer.caFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, transfer.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, HttpCallbacks::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, HttpCallbacks::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (transfer.post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody.size()));
      // Without this curl sends "Expect: 100-continue" with larger bodies and waits for the go-ahead.
      transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    }
    for (const auto& [name, value] : transfer.requestHeaders)
      transfer.headerList = curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
    if (transfer.headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    curl_multi_add_handle(multi, easy);
    running.push_back(&transfer);
  }

  /// Moves the transfers curl has finished from `running` to `done`, with their outcome.
  void Finish(std::vector<Transfer*>& done) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = std::find_if(running.begin(), running.end(), [&](const Transfer* t) { return t->easy == message->easy_handle; });
      if (found == running.end()) continue;
      Transfer& transfer = **found;
      const CURLcode result = message->data.result;
      if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        transfer.error = "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes refused";
        transfer.body.clear();
      } else if (result != CURLE_OK) {
        transfer.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
      }
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
      curl_multi_remove_handle(multi, transfer.easy);
      running.erase(found);
      done.push_back(&transfer);
    }
  }
};

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  if (worker_) worker_->Stop();  // before the transfers it may still touch go
  running_.clear();
  cancelled_.clear();
  delete worker_;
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
  transfer->url = url;
  transfer->maxBodyBytes = settings.maxBodyBytes;
  transfer->connectTimeoutSeconds = settings.connectTimeoutSeconds;
  transfer->caFile = settings.caFile;
  if (!settings.pinnedCertificateFile.empty()) {
    transfer->pinnedKey = PinFor(settings.pinnedCertificateFile);
    if (transfer->pinnedKey.empty()) {
      return refuse("pinned certificate \"" + settings.pinnedCertificateFile + "\" cannot be read");
    }
    transfer->certificateFile = settings.pinnedCertificateFile;
  }
  if (body) {
    transfer->post = true;
    transfer->requestBody = *body;
  }
  transfer->requestHeaders = headers;

  if (!worker_) worker_ = new Worker();
  Transfer& started = *running_.emplace_back(std::move(transfer));
  JoinFrameLoop();
  worker_->Hand(worker_->toStart, started);
  return request;
}

bool HttpClient::Collect() {
  if (!worker_) return false;
  std::vector<Transfer*> done;
  {
    const std::lock_guard lock(worker_->mutex);
    if (worker_->finished.empty()) return false;
    std::swap(done, worker_->finished);
  }
  bool completed = false;
  for (Transfer* transfer : done) {
    if (transfer->cancelled) {
      std::erase_if(cancelled_, [&](const auto& t) { return t.get() == transfer; });
      continue;
    }
    HttpRequest& request = *transfer->request;
    request.headers_ = std::move(transfer->headers);
    request.body_ = std::move(transfer->body);
    request.status_ = transfer->status;
    Complete(*transfer, std::move(transfer->error));
    completed = true;
  }
  return completed;
}

void HttpClient::Complete(Transfer& transfer, std::string error) {
  transfer.request->error_ = std::move(error);
  transfer.request->done_ = true;
  std::erase_if(running_, [&](const auto& t) { return t.get() == &transfer; });
}

void HttpClient::Cancel(HttpRequest& request) {
  if (CancelRefused(request)) return;
  const auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const auto& t) { return t->request.get() == &request; });
  if (found == running_.end()) return;
  // The worker may be in the middle of it: it reads as cancelled now, and goes once handed back.
  Transfer& transfer = **found;
  transfer.cancelled = true;
  request.error_ = "cancelled";
  request.done_ = true;
  cancelled_.push_back(std::move(*found));
  running_.erase(found);
  worker_->Hand(worker_->toCancel, transfer);
}

const std::string& HttpClient::PinFor(const std::string& certificateFile) {
  // Reading and hashing the certificate for every request would cost more than a short request.
  std::error_code error;
  const auto written = std::filesystem::last_write_time(certificateFile, error);
  // The cache is keyed by path and modification time. A failed time lookup stores an empty pin and
  // is retried on the next call. The returned reference is to pin_, which a later call may
  // overwrite, so Start copies it.
  if (error || certificateFile != pinnedFile_ || written != pinnedFileTime_) {
    pinnedFile_ = certificateFile;
    pinnedFileTime_ = error ? std::filesystem::file_time_type() : written;
    pin_ = error ? std::string() : PinnedPublicKey(certificateFile);
  }
  return pin_;
}

void HttpClient::WaitForProgress(std::chrono::milliseconds limit) {
  if (running_.empty() || !worker_) return;
  // What the worker has finished is completed here, so that a caller waiting for every transfer
  // to be done sees them done.
  if (Collect()) return;
  {
    std::unique_lock lock(worker_->mutex);
    worker_->finishedSignal.wait_for(lock, limit, [this] { return !worker_->finished.empty(); });
  }
  (void)Collect();
}

}  // namespace engine
