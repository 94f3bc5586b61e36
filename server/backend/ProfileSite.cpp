/*
 * Registers the profile site's routes on the HTTP server, where a handler reads its parameters
 * with Param, asks the account store when it needs data, and answers through Html with a page
 * built elsewhere. Both forms work as a pair: GET shows the form, and POST checks the input before
 * it changes the store, sending the same form back with a message on refusal. The handlers keep a
 * reference to the store, so it must live as long as the server answers requests. Registration
 * order matters too, because httplib takes the first pattern that matches: the profile route with
 * a token has to precede its catch-all.
 */
#include "server/backend/ProfileSite.h"

#include <httplib.h>

#include <regex>

#include "server/backend/Database.h"
#include "server/backend/ProfilePages.h"
#include "server/backend/Secrets.h"

namespace bt::server {
namespace {

// PasswordProblem spells both limits out in its messages, so the numbers and the texts must change
// together.
constexpr std::size_t kMinPassword = 8;
constexpr std::size_t kMaxPassword = 128;

void Html(httplib::Response& response, int status, const std::string& page) {
  response.status = status;
  // The token pages carry the token in their address: keep it out of caches and referrers.
  response.set_header("Cache-Control", "no-store");
  response.set_header("Referrer-Policy", "no-referrer");
  // A browser refuses to show the page inside a frame, so it has to be opened as a page of its
  // own.
  response.set_header("X-Frame-Options", "DENY");
  response.set_content(page, "text/html; charset=utf-8");
}

// An absent parameter and an empty one look the same to the callers. httplib puts URL query values
// and the fields of a URL-encoded form body into the same parameters, so this serves GET and POST
// alike.
std::string Param(const httplib::Request& request, const char* name) {
  return request.has_param(name) ? request.get_param_value(name) : "";
}

bool ValidEmail(const std::string& email) {
  static const std::regex pattern(R"([A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,24})");
  // The length is tested first, so the pattern never runs over an overlong text. The whole address
  // must match: "ann@example" fails because a dot and a final label of 2 to 24 letters are
  // required.
  return email.size() <= 254 && std::regex_match(email, pattern);
}

bool ValidName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && name.find_first_of("<>\r\n\t") == std::string::npos;
}

// Sign-up and password change both ask here, which keeps their limits the same. An empty result
// means the password is acceptable: 8 and 128 pass, 7 and 129 do not.
std::string PasswordProblem(const std::string& password) {
  if (password.size() < kMinPassword) return "The password needs at least 8 characters.";
  if (password.size() > kMaxPassword) return "The password may have at most 128 characters.";
  return "";
}

}  // namespace

std::string SignUpProblem(const std::string& email, const std::string& password, const std::string& firstName,
                          const std::string& lastName, const std::string& zipCode) {
  // The checks run in order and the first failure is the answer, so a bad address together with a
  // short password reports only the address.
  if (!ValidEmail(email)) return "Enter a valid e-mail address, such as ann@example.com.";
  if (std::string problem = PasswordProblem(password); !problem.empty()) return problem;
  if (!ValidName(firstName) || !ValidName(lastName)) return "Enter your first and last name (up to 64 characters each).";
  static const std::regex zip(R"(\d{5})");
  // The ZIP code is optional, so an empty one passes. Otherwise the whole text must be five
  // digits: "1234" and "12345-6789" are both refused.
  if (!zipCode.empty() && !std::regex_match(zipCode, zip)) return "A ZIP code has five digits.";
  return "";
}

void ServeProfileSite(httplib::Server& http, AccountStore& store, std::function<std::int64_t()> clock) {
  http.Get("/", [](const httplib::Request&, httplib::Response& response) { Html(response, 200, HomePage()); });
  http.Get("/games", [](const httplib::Request&, httplib::Response& response) { Html(response, 200, GamesPage()); });
  http.Get(R"(/sponsors/([a-z0-9-]{1,64}))", [&store](const httplib::Request& request, httplib::Response& response) {
    // The store is asked with the whole path, including "/sponsors/", and not with the captured
    // part.
    const std::optional<Ad> ad = store.FindAdBySponsorPath(request.path);
    if (!ad) return Html(response, 404, SponsorPage(""));
    Html(response, 200, SponsorPage(ad->text));
  });

  http.Get("/signup/", [](const httplib::Request&, httplib::Response& response) { Html(response, 200, SignUpPage({}, "")); });
  http.Post("/signup/", [&store](const httplib::Request& request, httplib::Response& response) {
    // The password stays out of the entry, so a form sent back after an error is filled in again
    // without it.
    const SignUpEntry entry{Param(request, "email"), Param(request, "firstName"), Param(request, "lastName"), Param(request, "zip")};
    const std::string password = Param(request, "password");
    if (const std::string problem = SignUpProblem(entry.email, password, entry.firstName, entry.lastName, entry.zipCode);
        !problem.empty()) {
      return Html(response, 400, SignUpPage(entry, problem));
    }
    try {
      Html(response, 200, SignedUpPage(store.AddPlayer(entry.email, password, entry.firstName, entry.lastName, entry.zipCode)));
    } catch (const DatabaseError&) {
      // AddPlayer refuses a taken address; the store's message stays out of the page.
      Html(response, 409, SignUpPage(entry, "An account with this e-mail address exists already."));
    }
  });

  http.Get("/changepassword", [](const httplib::Request& request, httplib::Response& response) {
    Html(response, 200, ChangePasswordPage(Param(request, "email"), ""));
  });
  http.Post("/changepassword", [&store](const httplib::Request& request, httplib::Response& response) {
    const std::string email = Param(request, "email");
    const std::string newPassword = Param(request, "newPassword");
    const std::optional<Player> player = store.FindPlayerByEmail(email);
    // One answer for an unknown address and a wrong password, so the form tells nobody which
    // addresses have accounts.
    if (!player || !VerifyPassword(player->passwordHash, Param(request, "password")))
      return Html(response, 403, ChangePasswordPage(email, "The e-mail address or the current password is wrong."));
    // The new password is judged only once the current one has been verified, so a wrong current
    // password gives 403 even when the new one is too short.
    if (const std::string problem = PasswordProblem(newPassword); !problem.empty())
      return Html(response, 400, ChangePasswordPage(email, problem));
    store.SetPassword(player->id, newPassword);
    Html(response, 200, PasswordChangedPage());
  });

  http.Get(R"(/profile/([0-9a-f]{1,128}))", [&store, clock](const httplib::Request& request, httplib::Response& response) {
    // The token leads to a player id and the id to a player. A failure at either step leaves
    // `player` empty and ends in the same 401 page.
    const std::optional<std::int64_t> playerId = store.PlayerOfAccessToken(request.matches[1], clock());
    const std::optional<Player> player = playerId ? store.FindPlayer(*playerId) : std::nullopt;
    if (!player) return Html(response, 401, LinkExpiredPage());
    const std::string game = Param(request, "game");
    // Without a "game" parameter the link shows the profile; with one it shows that game's badges.
    if (game.empty()) return Html(response, 200, ProfilePage(*player));
    Html(response, 200, BadgePage(*player, game, store.Awards(player->id, game)));
  });
  // Any other token shape is as wrong as an unknown token.
  http.Get(R"(/profile/.*)", [](const httplib::Request&, httplib::Response& response) { Html(response, 401, LinkExpiredPage()); });
}

}  // namespace bt::server
