// The password checks of login, sign-up and the change-password form: one throttle for all of
// them, per address and per client, and the same work whether an address has an account or not.
#include <gtest/gtest.h>

#include <optional>

#include "server/backend/AccountService.h"
#include "server/backend/Secrets.h"
#include "tests/server/Engines.h"
#include "tests/server/TestBackend.h"

namespace bt::server {
namespace {

using nlohmann::json;

constexpr const char* kStranger = "203.0.113.9";
constexpr const char* kOwner = "198.51.100.7";

class PasswordChecksTest : public ::testing::TestWithParam<bt::testing::Engine> {
 protected:
  void SetUp() override {
    if (!backend.running()) BT_SKIP_WITHOUT_POSTGRES();
    service.emplace(backend.server().store(), [this] { return now; }, "");
    (void)backend.AddPlayer("ann@example.com", "correct horse");
  }

  int Login(const std::string& password, const std::string& client) {
    return service->Login({{"email", "ann@example.com"}, {"password", password}}, client).code;
  }
  /// Password hashes run by `work`.
  template <class Work>
  std::uint64_t HashesOf(Work&& work) {
    const std::uint64_t before = PasswordHashesRun();
    work();
    return PasswordHashesRun() - before;
  }

  bt::testing::TestBackend backend{bt::testing::FreshDatabase(GetParam())};
  std::int64_t now = 1'800'000'000;
  std::optional<AccountService> service;
};

TEST_P(PasswordChecksTest, AStrangerGuessingWithoutPauseKeepsTheOwnerOutForAMinuteAtMost) {
  // An hour of guesses, one a second, from one client.
  const std::int64_t start = now;
  for (; now < start + 3600; ++now) EXPECT_EQ(Login("guess", kStranger), 10504);
  // The owner tries every second from elsewhere while the guessing goes on, each second after the guess.
  int waited = 0;
  for (; waited <= LoginThrottle::kMaxAccountDelaySeconds + 1; ++waited, ++now) {
    EXPECT_EQ(Login("guess", kStranger), 10504);
    if (Login("correct horse", kOwner) == 10500) break;
  }
  EXPECT_LE(waited, LoginThrottle::kMaxAccountDelaySeconds) << "the owner was kept out";
  // The stranger's client is still held, even with the right password.
  EXPECT_EQ(Login("correct horse", kStranger), 10504);
}

TEST_P(PasswordChecksTest, WrongCurrentPasswordsOnTheFormCountAsFailedLogins) {
  for (int i = 0; i < LoginThrottle::kFreeAccountFailures; ++i)
    EXPECT_FALSE(service->ChangePassword("ann@example.com", "guess", "new password", kStranger));
  EXPECT_EQ(Login("correct horse", kOwner), 10504);
  now += 1;
  EXPECT_EQ(Login("correct horse", kOwner), 10500);
}

TEST_P(PasswordChecksTest, TheFormChangesNothingWhileLoginRefusesTheAddress) {
  for (int i = 0; i < LoginThrottle::kFreeAccountFailures; ++i) EXPECT_EQ(Login("guess", kStranger), 10504);
  EXPECT_FALSE(service->ChangePassword("ANN@example.com", "correct horse", "new password", kOwner));
  now += 1;
  EXPECT_EQ(Login("correct horse", kOwner), 10500);
  EXPECT_EQ(Login("new password", kOwner), 10504);
}

TEST_P(PasswordChecksTest, EveryFormAttemptChecksOnePasswordWhetherTheAddressHasAnAccountOrNot) {
  (void)UnmatchableHash();  // made once, on first use
  struct Case {
    const char* name;
    const char* email;
    const char* password;
    int failuresBefore;  // wrong logins for ann first
    std::uint64_t hashes;
  };
  const Case cases[] = {
      {"unknown address", "bob@example.com", "guess", 0, 1},
      {"wrong password", "ann@example.com", "guess", 0, 1},
      {"address refused", "ann@example.com", "correct horse", LoginThrottle::kFreeAccountFailures, 1},
      {"right password", "ann@example.com", "correct horse", 0, 2},  // and the new one is hashed
  };
  for (const Case& c : cases) {
    now += 3600;
    for (int i = 0; i < c.failuresBefore; ++i) (void)Login("guess", "client-" + std::to_string(i));
    bool changed = false;
    EXPECT_EQ(HashesOf([&] { changed = service->ChangePassword(c.email, c.password, "correct horse", kOwner); }), c.hashes)
        << c.name;
    EXPECT_EQ(changed, c.hashes == 2) << c.name;
  }
}

TEST_P(PasswordChecksTest, SignUpWithTakenAddressesIsThrottledPerClient) {
  for (int i = 0; i < LoginThrottle::kFreeClientFailures; ++i)
    EXPECT_EQ(service->SignUp("ann@example.com", "any password", "Eve", "Ray", "", kStranger).outcome, SignUpOutcome::AddressTaken);
  EXPECT_EQ(service->SignUp("ann@example.com", "any password", "Eve", "Ray", "", kStranger).outcome, SignUpOutcome::Refused);
  EXPECT_EQ(service->SignUp("eve@example.com", "any password", "Eve", "Ray", "", kStranger).outcome, SignUpOutcome::Refused);
  EXPECT_EQ(service->SignUp("bob@example.com", "any password", "Bob", "Ray", "", kOwner).outcome, SignUpOutcome::Created);
  now += 1;
  EXPECT_EQ(service->SignUp("eve@example.com", "any password", "Eve", "Ray", "", kStranger).outcome, SignUpOutcome::Created);
}

INSTANTIATE_TEST_SUITE_P(Engines, PasswordChecksTest, bt::testing::kEngines, bt::testing::EngineName);

}  // namespace
}  // namespace bt::server
