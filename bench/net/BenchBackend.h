/*
 * Runs a backend server inside the benchmark process on a randomly named temporary folder, with
 * one player added, and supplies a blocking curl client and the request bodies for it. Callers
 * take the address and certificate file from the shared backend, log in, and pass the returned
 * token to the profile call. Server and client use the same API key constant.
 */
#pragma once
// The local backend the network benchmarks run against, and a plain libcurl client for it.
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/http/HttpSettings.h"
#include "server/backend/BackendServer.h"
#include "src/net/JsonBody.h"

namespace bt::bench {

using Quorvell::Net::JsonBody;

inline constexpr const char* kApiKey = "BenchKey0123456789abcdefghijABCDEFGHIJ01";

/// One backend with one player for the whole run.
struct Backend {
  std::filesystem::path folder;
  std::unique_ptr<bt::server::BackendServer> server;

  Backend() {
    folder = std::filesystem::temp_directory_path() / ("bt-bench-" + std::to_string(std::random_device{}()));
    bt::server::BackendOptions options;
    options.database = folder / "accounts.db";
    options.apiKey = kApiKey;
    server = std::make_unique<bt::server::BackendServer>(options);
    server->Start();
    server->store().AddPlayer("bench@example.com", "bench-password", "Ben", "Chmark", "78701");
    // For the engine's own HTTP code; PlainCurl does not read this setting and gets the path
    // through its constructor.
    engine::HttpConfig().pinnedCertificateFile = server->certificateFile().string();
  }
  ~Backend() {
    // The server goes first because its database lies in the folder removed next; left to member
    // destruction, it would outlive that folder.
    server.reset();
    std::filesystem::remove_all(folder);
  }
};

// The backend starts on the first call and is destroyed at normal program exit, which also removes
// its folder.
inline Backend& SharedBackend() {
  static Backend backend;
  return backend;
}

inline std::string LoginBody() { return JsonBody().Member("email", "bench@example.com").Member("password", "bench-password").Text(); }
inline std::string ProfileBody(const std::string& token) { return JsonBody().Member("accessToken", token).Text(); }
// Throws on text that is not JSON, including the empty answer Post returns on failure.
inline std::string AccessTokenOf(const std::string& loginAnswer) {
  return nlohmann::json::parse(loginAnswer)["data"]["accessToken"].get<std::string>();
}

/// Plain libcurl: one easy handle reused for the four blocking requests.
class PlainCurl {
 public:
  explicit PlainCurl(const std::string& pinnedCertificate) : easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, pinnedCertificate.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // The unary plus makes the lambda a plain function pointer, which the variadic
    // curl_easy_setopt needs. Returning anything but the full byte count would make curl abort the
    // transfer.
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
      static_cast<std::string*>(out)->append(data, size * count);
      return size * count;
    });
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &answer_);
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    headers_ = curl_slist_append(headers_, (std::string("x-api-key: ") + kApiKey).c_str());
    // An empty Expect header stops curl from adding its own and waiting for a 100 Continue before
    // larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }
  ~PlainCurl() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(easy_);
  }
  /// POSTs `body` and returns the answer; empty on failure.
  std::string Post(const std::string& url, const std::string& body) {
    answer_.clear();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // curl keeps only the pointer, so body must live until curl_easy_perform returns. Setting it
    // also makes the request a POST.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.c_str());
    long status = 0;
    if (curl_easy_perform(easy_) != CURLE_OK) return {};
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status == 200 ? answer_ : std::string();
  }
  /// Logs the bench player in and returns the access token.
  std::string LogIn(const std::string& root) { return AccessTokenOf(Post(root + "/venners/login", LoginBody())); }

 private:
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string answer_;
};

}  // namespace bt::bench
