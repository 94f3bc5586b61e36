#pragma once
// Peers that open a TLS connection and then send a request's header one byte at a time, as an
// attacker holding the backend's workers would.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/server/TlsClient.h"

namespace bt::testing {

class SlowPeers {
 public:
  /// Opens `count` connections to 127.0.0.1:`port` (a peer whose handshake is not answered within
  /// 2 s is left out) and sends one header byte on each every `interval`.
  SlowPeers(int port, int count, std::chrono::milliseconds interval) {
    for (int i = 0; i < count; ++i) {
      auto peer = std::make_unique<TlsClient>(port, TlsOffer{}, std::chrono::seconds(2));
      if (peer->connected()) peers_.push_back(std::move(peer));
    }
    trickle_ = std::thread([this, interval] {
      static constexpr std::string_view kHeader = "POST /venners/event HTTP/1.1\r\nHost: localhost\r\nX-Slow: ";
      std::unique_lock lock(mutex_);
      for (std::size_t sent = 0; !stop_.wait_for(lock, interval, [this] { return stopping_; }); ++sent) {
        const char byte = sent < kHeader.size() ? kHeader[sent] : 'a';
        for (auto& peer : peers_) (void)peer->Write(std::string_view(&byte, 1));
      }
    });
  }
  ~SlowPeers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stop_.notify_all();
    trickle_.join();
  }
  SlowPeers(const SlowPeers&) = delete;
  SlowPeers& operator=(const SlowPeers&) = delete;

  /// Peers whose handshake was answered.
  [[nodiscard]] std::size_t connected() const { return peers_.size(); }

 private:
  std::vector<std::unique_ptr<TlsClient>> peers_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread trickle_;
};

}  // namespace bt::testing
