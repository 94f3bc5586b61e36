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
#include <thread>
#include <vector>

#include "server/backend/AccountService.h"
#include "server/backend/SqliteStore.h"
#include "server/backend/Calls.h"

namespace bt::testing {

class NumericProfileBackend {
 public:
  static constexpr std::int64_t kVnid = 4711;

  NumericProfileBackend()
      : folder_(std::filesystem::temp_directory_path() / ("bt-numeric-" + std::to_string(std::random_device()()))),
        store_((std::filesystem::create_directories(folder_), folder_ / "accounts.db"), {}),
        service_(store_, [] { return static_cast<std::int64_t>(std::time(nullptr)); }, "") {
    server_.Post("/venners/.*", [this](const httplib::Request& request, httplib::Response& response) {
      const bt::server::Call* call = bt::server::CallOf(request.path);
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
    });
    server_.set_keep_alive_max_count(1);  // no idle connection delays stop()
    port_ = server_.bind_to_any_port("127.0.0.1");
    service_.SetPublicAddress(address());
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~NumericProfileBackend() {
    server_.stop();
    thread_.join();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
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
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::vector<nlohmann::json>> received_;
};

}  // namespace bt::testing
