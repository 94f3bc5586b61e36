#pragma once
// The profile site's HTML: small, self-contained pages with every outside value escaped.
#include <string>
#include <vector>

#include "server/backend/AccountStore.h"

namespace bt::server {

/// What the sign-up form was last sent with, to fill it in again after an error.
struct SignUpEntry {
  std::string email;
  std::string firstName;
  std::string lastName;
  std::string zipCode;
};

/// The languages of the pages; the game asks for Spanish with "lang=es" in the address, and the
/// pages' own links and forms keep it.
enum class PageLanguage { English, Spanish };

/// `text` with &, <, >, " and ' as entities.
[[nodiscard]] std::string EscapeHtml(const std::string& text);
/// A message of the site (a form's error) in `language`; one it has no translation for as it is.
[[nodiscard]] std::string SiteMessage(PageLanguage language, const std::string& english);

[[nodiscard]] std::string HomePage(PageLanguage language);
[[nodiscard]] std::string GamesPage(PageLanguage language);
/// The sign-up form, with `error` above it when not empty; `formToken` goes back with the post.
[[nodiscard]] std::string SignUpPage(PageLanguage language, const SignUpEntry& entry, const std::string& error,
                                     const std::string& formToken);
/// The page after a sign-up; it posts "account-created" to the game's message handler.
[[nodiscard]] std::string SignedUpPage(PageLanguage language, const Player& player);
[[nodiscard]] std::string ChangePasswordPage(PageLanguage language, const std::string& email, const std::string& error,
                                             const std::string& formToken);
[[nodiscard]] std::string PasswordChangedPage(PageLanguage language);
[[nodiscard]] std::string ProfilePage(PageLanguage language, const Player& player);
/// The player's badges for `game`, with their medal pictures.
[[nodiscard]] std::string BadgePage(PageLanguage language, const Player& player, const std::string& game,
                                    const std::vector<std::string>& tiers);
/// A sponsor's page with its ad's text; "" for a sponsor nobody knows.
[[nodiscard]] std::string SponsorPage(PageLanguage language, const std::string& adText);
/// The answer to a profile link whose token is wrong or expired.
[[nodiscard]] std::string LinkExpiredPage(PageLanguage language);

}  // namespace bt::server
