#include "server/backend/ProfileSite.h"

#include <httplib.h>

#include <regex>

#include <memory>

#include "server/backend/FormTokens.h"
#include "server/backend/ProfilePages.h"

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
  response.set_content(page, "text/html; charset=utf-8");
}

// An absent parameter and an empty one look the same to the callers. httplib puts URL query values
// and the fields of a URL-encoded form body into the same parameters, so this serves GET and POST
// alike.
std::string Param(const httplib::Request& request, const char* name) {
  return request.has_param(name) ? request.get_param_value(name) : "";
}

/// The language the game asked for in the page's address.
PageLanguage LanguageOf(const httplib::Request& request) {
  return Param(request, "lang") == "es" ? PageLanguage::Spanish : PageLanguage::English;
}

/// The fields of a posted form, read from the body alone.
class FormFields {
 public:
  explicit FormFields(const httplib::Request& request) { httplib::detail::parse_query_text(request.body, fields_); }
  [[nodiscard]] std::string operator[](const char* name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? "" : found->second;
  }

 private:
  httplib::Params fields_;
};

constexpr const char* kPasswordInAddress = "Send passwords with the form only, never in the page address.";

/// Why a form post is refused before its fields are used: the answer's status (0 when it is
/// not refused) and the reason shown above the form.
struct FormRefusal {
  int status = 0;
  std::string reason;
};

/// True when the page address carries a password: it would stay in logs and histories.
bool PasswordInAddress(const httplib::Request& request) {
  const std::size_t query = request.target.find('?');
  if (query == std::string::npos) return false;
  httplib::Params fields;
  httplib::detail::parse_query_text(request.target.substr(query + 1), fields);
  return fields.count("password") > 0 || fields.count("newPassword") > 0;
}

/// True unless a browser says the post comes from a page of another site. Browsers send Origin
/// with every form post; other clients still need the form's token.
bool FromThisSite(const httplib::Request& request) {
  return !request.has_header("Origin") || request.get_header_value("Origin") == "https://" + request.get_header_value("Host");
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

bool IsZipCode(const std::string& zip) {
  static const std::regex fiveDigits(R"(\d{5})");
  return std::regex_match(zip, fiveDigits);
}

std::string SignUpProblem(const std::string& email, const std::string& password, const std::string& firstName,
                          const std::string& lastName, const std::string& zipCode) {
  if (!ValidEmail(email)) return "Enter a valid e-mail address, such as ann@example.com.";
  if (std::string problem = PasswordProblem(password); !problem.empty()) return problem;
  if (!ValidName(firstName) || !ValidName(lastName)) return "Enter your first and last name (up to 64 characters each).";
  if (!zipCode.empty() && !IsZipCode(zipCode)) return "A ZIP code has five digits.";
  return "";
}

void ServeProfileSite(httplib::Server& http, AccountStore& store, AccountService& service, std::function<std::int64_t()> clock) {
  // Every process on the database signs forms with one key, so a form may be posted to any of them.
  const auto tokens = std::make_shared<const FormTokens>(store.SharedKey("form tokens", FormTokens::NewKey()));
  http.Get("/", [](const httplib::Request& request, httplib::Response& response) {
    Html(response, 200, HomePage(LanguageOf(request)));
  });
  http.Get("/games", [](const httplib::Request& request, httplib::Response& response) {
    Html(response, 200, GamesPage(LanguageOf(request)));
  });
  http.Get(R"(/sponsors/([a-z0-9-]{1,64}))", [&store](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Ad> ad = store.FindAdBySponsorPath(request.path);
    if (!ad) return Html(response, 404, SponsorPage(LanguageOf(request), ""));
    Html(response, 200, SponsorPage(LanguageOf(request), ad->text));
  });

  // Both forms come back only with the token of a form this site gave out, from this site's
  // pages, with the passwords in the body.
  auto refusal = [tokens, clock](const httplib::Request& request, const char* form, const FormFields& fields) -> FormRefusal {
    if (PasswordInAddress(request)) return {400, kPasswordInAddress};
    if (!FromThisSite(request) || !tokens->Accepts(form, fields["formToken"], clock()))
      return {403, "This form has expired or was sent from another page. Please fill it in again."};
    return {};
  };
  auto signUpPage = [tokens, clock](const httplib::Request& request, httplib::Response& response, int status,
                                     const SignUpEntry& entry, const std::string& error) {
    Html(response, status, SignUpPage(LanguageOf(request), entry, error, tokens->Issue("signup", clock())));
  };
  auto changePasswordPage = [tokens, clock](const httplib::Request& request, httplib::Response& response, int status,
                                            const std::string& email, const std::string& error) {
    Html(response, status, ChangePasswordPage(LanguageOf(request), email, error, tokens->Issue("changepassword", clock())));
  };

  http.Get("/signup/", [signUpPage](const httplib::Request& request, httplib::Response& response) {
    if (PasswordInAddress(request)) return signUpPage(request, response, 400, {}, kPasswordInAddress);
    signUpPage(request, response, 200, {}, "");
  });
  http.Post("/signup/", [&service, refusal, signUpPage](const httplib::Request& request, httplib::Response& response) {
    const FormFields fields(request);
    const SignUpEntry entry{fields["email"], fields["firstName"], fields["lastName"], fields["zip"]};
    if (const FormRefusal refused = refusal(request, "signup", fields); refused.status != 0) {
      return signUpPage(request, response, refused.status, entry, refused.reason);
    }
    const std::string password = fields["password"];
    if (const std::string problem = SignUpProblem(entry.email, password, entry.firstName, entry.lastName, entry.zipCode);
        !problem.empty()) {
      return signUpPage(request, response, 400, entry, problem);
    }
    const SignUpResult result =
        service.SignUp(entry.email, password, entry.firstName, entry.lastName, entry.zipCode, request.remote_addr);
    switch (result.outcome) {
      case SignUpOutcome::Created: return Html(response, 200, SignedUpPage(LanguageOf(request), result.player));
      case SignUpOutcome::AddressTaken:
        return signUpPage(request, response, 409, entry, "An account with this e-mail address exists already.");
      case SignUpOutcome::Refused: break;
    }
    signUpPage(request, response, 429, entry, "Too many attempts from your network. Wait a few minutes and try again.");
  });

  http.Get("/changepassword", [changePasswordPage](const httplib::Request& request, httplib::Response& response) {
    if (PasswordInAddress(request)) return changePasswordPage(request, response, 400, "", kPasswordInAddress);
    changePasswordPage(request, response, 200, Param(request, "email"), "");
  });
  http.Post("/changepassword", [&service, refusal, changePasswordPage](const httplib::Request& request, httplib::Response& response) {
    const FormFields fields(request);
    const std::string email = fields["email"];
    if (const FormRefusal refused = refusal(request, "changepassword", fields); refused.status != 0) {
      return changePasswordPage(request, response, refused.status, email, refused.reason);
    }
    // The new password is checked first, so that this answer says nothing about the current one.
    const std::string newPassword = fields["newPassword"];
    if (const std::string problem = PasswordProblem(newPassword); !problem.empty())
      return changePasswordPage(request, response, 400, email, problem);
    // One answer for an unknown address, a wrong password and a refused attempt, so the form
    // tells nobody which addresses have accounts or when guessing is held up.
    if (!service.ChangePassword(email, fields["password"], newPassword, request.remote_addr))
      return changePasswordPage(request, response, 403, email, "The e-mail address or the current password is wrong.");
    Html(response, 200, PasswordChangedPage(LanguageOf(request)));
  });

  http.Get(R"(/profile/([0-9a-f]{1,128}))", [&store, clock](const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> playerId = store.PlayerOfAccessToken(request.matches[1], clock());
    const std::optional<Player> player = playerId ? store.FindPlayer(*playerId) : std::nullopt;
    const PageLanguage language = LanguageOf(request);
    if (!player) return Html(response, 401, LinkExpiredPage(language));
    const std::string game = Param(request, "game");
    if (game.empty()) return Html(response, 200, ProfilePage(language, *player));
    Html(response, 200, BadgePage(language, *player, game, store.Awards(player->id, game)));
  });
  // Any other token shape is as wrong as an unknown token.
  http.Get(R"(/profile/.*)", [](const httplib::Request& request, httplib::Response& response) {
    Html(response, 401, LinkExpiredPage(LanguageOf(request)));
  });
}

}  // namespace bt::server
