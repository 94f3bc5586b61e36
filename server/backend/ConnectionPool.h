#pragma once
// A bounded set of PostgreSQL connections lent to one caller at a time, so the server's workers
// run their statements side by side instead of behind one mutex.
#include <pqxx/pqxx>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bt::server {

class ConnectionPool {
 public:
  /// Connects lazily to `url`, at most `size` connections at once.
  ConnectionPool(std::string url, std::size_t size);

  /// A connection lent until the lease ends; a broken one is dropped rather than given back.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<pqxx::connection> connection) : pool_(&pool), connection_(std::move(connection)) {}
    ~Lease();
    Lease(Lease&& other) noexcept = default;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Lease& operator=(Lease&&) = delete;
    [[nodiscard]] pqxx::connection& operator*() const { return *connection_; }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<pqxx::connection> connection_;
  };

  /// Waits for a free connection, opening one when fewer than `size` exist; throws
  /// DatabaseError when the server cannot be reached.
  [[nodiscard]] Lease Take();

 private:
  void GiveBack(std::unique_ptr<pqxx::connection> connection);

  std::string url_;
  std::size_t size_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace bt::server
