/*
 * Reads and changes login-throttle rows in the login_throttle table, borrowing a pooled connection
 * through OnConnection for each call. Change needs its statements to stand or fall together and so
 * runs in a pqxx::work transaction; the other methods send one statement each on a nontransaction.
 */
#include "server/backend/PostgresThrottleRecords.h"

#include "server/backend/PostgresWork.h"

namespace bt::server {
namespace {

// ForgetClientsQuietSince writes 'client' directly in its SQL, so the two spellings must stay the
// same.
const char* KindName(ThrottleKind kind) { return kind == ThrottleKind::Account ? "account" : "client"; }

}  // namespace

std::int64_t PostgresThrottleRecords::RefusedUntil(ThrottleKind kind, const std::string& key) {
  return OnConnection(*pool_, [&](pqxx::nontransaction& work) -> std::int64_t {
    const auto rows = work.exec_params("SELECT refused_until FROM login_throttle WHERE kind = $1 AND key = $2", KindName(kind), key);
    // A key without a row yields 0, the same value Change gives a new row.
    return rows.empty() ? 0 : rows[0][0].as<std::int64_t>();
  });
}

void PostgresThrottleRecords::Change(ThrottleKind kind, const std::string& key, const std::function<void(ThrottleRecord&)>& change) {
  OnConnection<pqxx::work>(*pool_, [&](pqxx::work& work) {
    // FOR UPDATE can lock only a row that exists, and rows[0] below needs one.
    work.exec_params("INSERT INTO login_throttle VALUES($1, $2, 0, 0) ON CONFLICT DO NOTHING", KindName(kind), key);
    const auto rows =
        work.exec_params("SELECT failures, refused_until FROM login_throttle WHERE kind = $1 AND key = $2 FOR UPDATE", KindName(kind), key);
    ThrottleRecord record{rows[0][0].as<int>(), rows[0][1].as<std::int64_t>()};
    // If this throws, nothing is committed, including the row inserted above.
    change(record);
    work.exec_params("UPDATE login_throttle SET failures = $1, refused_until = $2 WHERE kind = $3 AND key = $4", record.failures,
                     record.refusedUntil, KindName(kind), key);
  });
}

void PostgresThrottleRecords::Erase(ThrottleKind kind, const std::string& key) {
  OnConnection(*pool_, [&](pqxx::nontransaction& work) {
    work.exec_params("DELETE FROM login_throttle WHERE kind = $1 AND key = $2", KindName(kind), key);
  });
}

void PostgresThrottleRecords::ForgetClientsQuietSince(std::int64_t before, std::size_t threshold) {
  OnConnection(*pool_, [&](pqxx::nontransaction& work) {
    // With a threshold of 1000, 999 client rows delete nothing.
    work.exec_params(
        "DELETE FROM login_throttle WHERE kind = 'client' AND refused_until < $1 "
        "AND (SELECT COUNT(*) FROM login_throttle WHERE kind = 'client') >= $2",
        before, static_cast<std::int64_t>(threshold));
  });
}

}  // namespace bt::server
