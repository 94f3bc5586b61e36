#pragma once
// A plain-http loopback backend over a store of its own that answers every call as the local
// backend does, except that the profile gives the ZIP code and the player id as JSON numbers, as
// a backend may; it keeps the body of every request that reached it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "server/backend/AccountService.h"
#include "server/backend/Calls.h"
#include "server/backend/SqliteStore.h"
#include "tests/net/LoopbackHttpServer.h"

namespace bt::testing {

class NumericProfileBackend {
 public:
  static constexpr std::int64_t kVnid = 4711;

  NumericProfileBackend()
      : folder_(std::filesystem::temp_directory_path() / ("bt-numeric-" + std::to_string(std::random_device()()))),
        store_((std::filesystem::create_directories(folder_), folder_ / "accounts.db"), {}),
        service_(store_, [] { return static_cast<std::int64_t>(std::time(nullptr)); }, "") {
    service_.SetPublicAddress(address());
  }
  ~NumericProfileBackend() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  [[nodiscard]] std::string address() const { return server_.address(); }
  void AddPlayer(const std::string& email, const std::string& password, const std::string& zip) {
    store_.AddPlayer(email, password, "Ann", "Lee", zip);
  }
  /// The bodies of the requests to `path` so far, in arrival order.
  [[nodiscard]] std::vector<nlohmann::json> Received(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return received_[path];
  }

 private:
  std::filesystem::path folder_;
  bt::server::SqliteStore store_;
  bt::server::AccountService service_;
  std::mutex mutex_;
  std::map<std::string, std::vector<nlohmann::json>> received_;
  // Last, so that it stops before what its answers use goes.
  LoopbackHttpServer server_{[this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const bt::server::Call* call = request.method == "POST" ? bt::server::CallOf(request.path) : nullptr;
    if (!call) {
      response.status = 404;
      return;
    }
    bt::server::Answer answer = bt::server::AnswerCall(service_, *call, request.body, request.remote_addr);
    if (answer.code == 10600) {
      answer.data["zipCode"] = std::stoll(answer.data["zipCode"].get<std::string>());
      answer.data["vnid"] = kVnid;
    }
    {
      const std::lock_guard lock(mutex_);
      received_[request.path].push_back(nlohmann::json::parse(request.body, nullptr, false));
    }
    response.set_content(answer.Text(), "application/json");
  }
};

}  // namespace bt::testing
