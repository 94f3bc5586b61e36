/*
 * Lends PostgreSQL connections through Take, whose Lease hands its connection to GiveBack when
 * destroyed. The mutex guards idle_ and open_, which counts lent, idle and still-connecting ones
 * and stays within size_.
 */
#include "server/backend/ConnectionPool.h"

#include "server/backend/DatabaseError.h"

namespace bt::server {

ConnectionPool::ConnectionPool(std::string url, std::size_t size) : url_(std::move(url)), size_(size) {}

ConnectionPool::Lease::~Lease() {
  // A moved-from lease holds a null connection and returns nothing.
  if (pool_ && connection_) pool_->GiveBack(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_lock lock(mutex_);
  returned_.wait(lock, [this] { return !idle_.empty() || open_ < size_; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return {*this, std::move(connection)};
  }
  // The slot is claimed before unlocking, so a slow connect blocks nobody else and cannot
  // overshoot size_.
  ++open_;
  lock.unlock();
  try {
    return {*this, std::make_unique<pqxx::connection>(url_)};
  } catch (const std::exception& error) {
    // Frees the claimed slot, or a waiter could sleep forever.
    lock.lock();
    --open_;
    returned_.notify_one();
    // libpq's message names the host and the reason, never the password.
    throw DatabaseError(std::string("cannot connect to the PostgreSQL database: ") + error.what());
  }
}

void ConnectionPool::GiveBack(std::unique_ptr<pqxx::connection> connection) {
  std::lock_guard lock(mutex_);
  if (connection->is_open()) {
    idle_.push_back(std::move(connection));
  } else {
    --open_;
  }
  returned_.notify_one();
}

}  // namespace bt::server
