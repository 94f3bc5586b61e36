// The login throttle's delays, to their ceilings, with the time given by hand.
#include <gtest/gtest.h>

#include "server/backend/LoginThrottle.h"

namespace bt::server {
namespace {

constexpr std::int64_t kStart = 1'800'000'000;

struct Ceiling {
  int failures;
  std::int64_t refusedFor;  // seconds after the last failure
};

TEST(LoginThrottle, AnAddressIsRefusedForADoublingDelayThatStopsAtAMinute) {
  const Ceiling cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 4}, {8, 32}, {9, 60}, {10, 60}, {40, 60}};
  for (const Ceiling& c : cases) {
    LoginThrottle throttle;
    // Each guess from another client, so that only the address's count grows.
    for (int i = 0; i < c.failures; ++i) throttle.Failed("ann@example.com", "client-" + std::to_string(i), kStart);
    if (c.refusedFor > 0) {
      EXPECT_TRUE(throttle.RefusesAccount("Ann@Example.com", kStart + c.refusedFor - 1)) << c.failures << " failures";
    }
    EXPECT_FALSE(throttle.RefusesAccount("ann@example.com", kStart + c.refusedFor)) << c.failures << " failures";
    EXPECT_FALSE(throttle.RefusesAccount("bob@example.com", kStart)) << c.failures;
  }
}

TEST(LoginThrottle, AClientIsRefusedForADoublingDelayThatStopsAtFifteenMinutes) {
  const Ceiling cases[] = {{9, 0}, {10, 1}, {11, 2}, {12, 4}, {19, 512}, {20, 900}, {21, 900}, {100, 900}};
  for (const Ceiling& c : cases) {
    LoginThrottle throttle;
    // Each guess at another address, so that only the client's count grows.
    for (int i = 0; i < c.failures; ++i) throttle.Failed("player" + std::to_string(i) + "@example.com", "203.0.113.9", kStart);
    if (c.refusedFor > 0) {
      EXPECT_TRUE(throttle.RefusesClient("203.0.113.9", kStart + c.refusedFor - 1)) << c.failures << " failures";
    }
    EXPECT_FALSE(throttle.RefusesClient("203.0.113.9", kStart + c.refusedFor)) << c.failures << " failures";
    EXPECT_FALSE(throttle.RefusesClient("198.51.100.7", kStart)) << c.failures;
  }
}

TEST(LoginThrottle, ARightPasswordClearsTheAddressButNotTheClient) {
  LoginThrottle throttle;
  for (int i = 0; i < 12; ++i) throttle.Failed("ann@example.com", "203.0.113.9", kStart);
  ASSERT_TRUE(throttle.RefusesAccount("ann@example.com", kStart));
  ASSERT_TRUE(throttle.RefusesClient("203.0.113.9", kStart));
  throttle.Succeeded("ann@example.com");
  EXPECT_FALSE(throttle.RefusesAccount("ann@example.com", kStart));
  EXPECT_TRUE(throttle.RefusesClient("203.0.113.9", kStart + 3));
}

}  // namespace
}  // namespace bt::server
