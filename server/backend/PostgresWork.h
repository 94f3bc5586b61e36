#pragma once
// Runs database work on a pooled connection, turning every libpqxx failure into DatabaseError.
#include <pqxx/pqxx>

#include <string>

#include "server/backend/ConnectionPool.h"
#include "server/backend/DatabaseError.h"

namespace bt::server {

/// Runs `work(transaction)` in a transaction of type `Transaction` (pqxx::work for several
/// statements that belong together, pqxx::nontransaction for one) and commits it.
template <class Transaction = pqxx::nontransaction, class Work>
auto OnConnection(ConnectionPool& pool, Work&& work) {
  auto lease = pool.Take();
  try {
    Transaction transaction(*lease);
    if constexpr (std::is_void_v<decltype(work(transaction))>) {
      work(transaction);
      transaction.commit();
    } else {
      auto result = work(transaction);
      transaction.commit();
      return result;
    }
  } catch (const DatabaseError&) {
    throw;
  } catch (const std::exception& error) {
    throw DatabaseError(std::string("PostgreSQL: ") + error.what());
  }
}

}  // namespace bt::server
