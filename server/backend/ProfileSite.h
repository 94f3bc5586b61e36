#pragma once
// The profile site the game opens in its web view: home, games, sign-up, change-password, and
// the profile and badge pages behind an access token.
#include <cstdint>
#include <functional>
#include <string>

#include "server/backend/AccountService.h"
#include "server/backend/AccountStore.h"

namespace httplib {
class Server;
}  // namespace httplib

namespace bt::server {

/// Adds the site's pages to `http`; the password checks go through `service`, so that they share
/// the login throttle. `clock` gives seconds since the epoch for token expiry.
void ServeProfileSite(httplib::Server& http, AccountStore& store, AccountService& service, std::function<std::int64_t()> clock);

/// Whether `zip` is a ZIP code as the pages and the ads take one: five digits.
[[nodiscard]] bool IsZipCode(const std::string& zip);

/// Why a sign-up entry cannot make an account, or "" when it can.
[[nodiscard]] std::string SignUpProblem(const std::string& email, const std::string& password, const std::string& firstName,
                                        const std::string& lastName, const std::string& zipCode);

}  // namespace bt::server
