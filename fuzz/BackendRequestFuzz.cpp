// libFuzzer target: request bodies of the local backend, per endpoint, against a real database.
// Byte 0 picks the endpoint (the calls under "/venners/", then the geocoding query, then the
// profile site's form token); the rest is the body, the "latlng" value or the token.
#include "fuzz/FuzzSupport.h"
#include "server/backend/AccountService.h"
#include "server/backend/SqliteStore.h"
#include "server/backend/Calls.h"
#include "server/backend/FormTokens.h"
#include "server/backend/Secrets.h"

namespace {

/// One database with one registered player for the whole run; the clock stands still, so the
/// login throttle soon refuses the fuzzer's guesses without hashing them.
struct Backend {
  bt::server::SqliteStore store{(bt::fuzz::ScratchFolder() / "accounts.db"), {}};
  bt::server::AccountService service{store, [] { return std::int64_t{1'800'000'000}; }, "https://127.0.0.1:1"};
  bt::server::FormTokens formTokens;

  Backend() {
    bt::server::InitSecrets();
    (void)store.AddPlayer("ann@example.com", "secret", "Ann", "Lee", "78701");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Backend backend;
  if (size < 1) return 0;
  const auto calls = bt::server::Calls();
  const std::size_t endpoint = data[0] % (calls.size() + 2);
  const std::string_view body = bt::fuzz::AsText(data + 1, size - 1);
  if (endpoint == calls.size() + 1) {
    // Nobody without the key makes a token the site accepts.
    if (backend.formTokens.Accepts("signup", body, 1'800'000'000)) std::abort();
    return 0;
  }
  if (endpoint == calls.size()) {
    const nlohmann::json answer = backend.service.Geocode(std::string(body), "geo-key", "geo-key");
    if (!answer.contains("status")) std::abort();
    (void)answer.dump();
    return 0;
  }
  const bt::server::Answer answer = bt::server::AnswerCall(backend.service, calls[endpoint], body, "");
  // Every answer carries a code of its call's block and goes out as JSON.
  if (answer.code < calls[endpoint].block || answer.code >= calls[endpoint].block + 100) std::abort();
  (void)answer.Text();
  return 0;
}
