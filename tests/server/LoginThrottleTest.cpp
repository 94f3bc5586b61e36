// The login throttle's delays, to their ceilings, with the time given by hand; the same rules
// whether the counts are kept in memory (SQLite) or in a PostgreSQL database.
#include <gtest/gtest.h>

#include "server/backend/AccountStore.h"
#include "server/backend/LoginThrottle.h"
#include "tests/server/Engines.h"

namespace bt::server {
namespace {

using bt::testing::Engine;

class LoginThrottleTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::Postgres && !ScratchPostgres::Shared().available()) BT_SKIP_WITHOUT_POSTGRES();
  }
  /// A throttle with no counts yet, over the engine's records.
  LoginThrottle Fresh() {
    if (GetParam() == Engine::Sqlite) return LoginThrottle();
    stores_.push_back(OpenStore(ScratchPostgres::Shared().NewDatabase(), {}));
    return LoginThrottle(stores_.back()->MakeThrottleRecords());
  }

 private:
  std::vector<std::unique_ptr<AccountStore>> stores_;
};

constexpr std::int64_t kStart = 1'800'000'000;

struct Ceiling {
  int failures;
  std::int64_t refusedFor;  // seconds after the last failure
};

TEST_P(LoginThrottleTest, AnAddressIsRefusedForADoublingDelayThatStopsAtAMinute) {
  const Ceiling cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 4}, {8, 32}, {9, 60}, {10, 60}, {40, 60}};
  for (const Ceiling& c : cases) {
    LoginThrottle throttle = Fresh();
    // Each guess from another client, so that only the address's count grows.
    for (int i = 0; i < c.failures; ++i) throttle.Failed("ann@example.com", "client-" + std::to_string(i), kStart);
    if (c.refusedFor > 0) {
      EXPECT_TRUE(throttle.RefusesAccount("Ann@Example.com", kStart + c.refusedFor - 1)) << c.failures << " failures";
    }
    EXPECT_FALSE(throttle.RefusesAccount("ann@example.com", kStart + c.refusedFor)) << c.failures << " failures";
    EXPECT_FALSE(throttle.RefusesAccount("bob@example.com", kStart)) << c.failures;
  }
}

TEST_P(LoginThrottleTest, AClientIsRefusedForADoublingDelayThatStopsAtFifteenMinutes) {
  const Ceiling cases[] = {{9, 0}, {10, 1}, {11, 2}, {12, 4}, {19, 512}, {20, 900}, {21, 900}, {100, 900}};
  for (const Ceiling& c : cases) {
    LoginThrottle throttle = Fresh();
    // Each guess at another address, so that only the client's count grows.
    for (int i = 0; i < c.failures; ++i) throttle.Failed("player" + std::to_string(i) + "@example.com", "203.0.113.9", kStart);
    if (c.refusedFor > 0) {
      EXPECT_TRUE(throttle.RefusesClient("203.0.113.9", kStart + c.refusedFor - 1)) << c.failures << " failures";
    }
    EXPECT_FALSE(throttle.RefusesClient("203.0.113.9", kStart + c.refusedFor)) << c.failures << " failures";
    EXPECT_FALSE(throttle.RefusesClient("198.51.100.7", kStart)) << c.failures;
  }
}

TEST_P(LoginThrottleTest, ARightPasswordClearsTheAddressButNotTheClient) {
  LoginThrottle throttle = Fresh();
  for (int i = 0; i < 12; ++i) throttle.Failed("ann@example.com", "203.0.113.9", kStart);
  ASSERT_TRUE(throttle.RefusesAccount("ann@example.com", kStart));
  ASSERT_TRUE(throttle.RefusesClient("203.0.113.9", kStart));
  throttle.Succeeded("ann@example.com");
  EXPECT_FALSE(throttle.RefusesAccount("ann@example.com", kStart));
  EXPECT_TRUE(throttle.RefusesClient("203.0.113.9", kStart + 3));
}

INSTANTIATE_TEST_SUITE_P(Engines, LoginThrottleTest, bt::testing::kEngines, bt::testing::EngineName);

}  // namespace
}  // namespace bt::server
