#include "server/backend/ProfilePages.h"

#include "server/backend/PageHead.h"

namespace bt::server {
namespace {

/// A whole page: `messages` are posted to the game's message handler when it loads (and read
/// from the meta tags by the game's headless view).
std::string Page(const std::string& title, const std::string& body, const std::vector<std::string>& messages = {}) {
  std::string meta;
  for (const std::string& message : messages)
    meta += "<meta name=\"page-message\" content=\"" + EscapeHtml(message) + "\">\n";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
         meta + "<title>" + EscapeHtml(title) + "</title>\n" +
         "<style>" + std::string(kPageStyle) + "</style>\n<script>" + std::string(kPageScript) + "</script>\n" +
         "</head>\n<body>\n<header>Bridge Trades</header>\n<main>\n<h1>" +
         EscapeHtml(title) + "</h1>\n" + body + "\n</main>\n</body>\n</html>\n";
}

std::string Field(const std::string& label, const std::string& name, const std::string& type, const std::string& value) {
  return "<label for=\"" + name + "\">" + label + "</label><input id=\"" + name + "\" name=\"" + name + "\" type=\"" + type +
         "\" value=\"" + EscapeHtml(value) + "\">\n";
}

/// The form's token, which the site checks when the form comes back.
std::string TokenField(const std::string& formToken) {
  return "<input name=\"formToken\" type=\"hidden\" value=\"" + EscapeHtml(formToken) + "\">\n";
}

std::string ErrorLine(const std::string& error) {
  return error.empty() ? "" : "<p class=\"error\">" + EscapeHtml(error) + "</p>\n";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HomePage() {
  return Page("Welcome", "<p>Build bridges, earn badges, and keep your progress with a free account.</p>\n"
                         "<p><a href=\"/games\">Our games</a> &middot; <a href=\"/signup/\">Create an account</a></p>");
}

std::string GamesPage() {
  return Page("Games", "<ul><li><b>Bridge Trades</b>: a rapid run of construction minigames under a shrinking "
                       "time limit.</li></ul>\n<p><a href=\"/\">Home</a></p>");
}

std::string SignUpPage(const SignUpEntry& entry, const std::string& error, const std::string& formToken) {
  return Page("Create an account",
              ErrorLine(error) + "<form action=\"/signup/\" method=\"post\">\n" + TokenField(formToken) +
                  Field("E-mail address", "email", "email", entry.email) + Field("Password (8 characters or more)", "password", "password", "") +
                  Field("First name", "firstName", "text", entry.firstName) + Field("Last name", "lastName", "text", entry.lastName) +
                  Field("ZIP code (optional)", "zip", "text", entry.zipCode) + "<button type=\"submit\">Create account</button>\n</form>");
}

std::string SignedUpPage(const Player& player) {
  return Page("Account created",
              "<p>Welcome, " + EscapeHtml(player.firstName) + "! Your account " + EscapeHtml(player.email) +
                  " is ready. Close this page and sign in in the game.</p>",
              {"account-created"});
}

std::string ChangePasswordPage(const std::string& email, const std::string& error, const std::string& formToken) {
  return Page("Change your password", ErrorLine(error) + "<form action=\"/changepassword\" method=\"post\">\n" +
                                          TokenField(formToken) +
                                          Field("E-mail address", "email", "email", email) +
                                          Field("Current password", "password", "password", "") +
                                          Field("New password (8 characters or more)", "newPassword", "password", "") +
                                          "<button type=\"submit\">Change password</button>\n</form>");
}

std::string PasswordChangedPage() {
  return Page("Password changed", "<p>Your password has been changed. Sign in again in the game with the new one.</p>",
              {"password-changed"});
}

std::string ProfilePage(const Player& player) {
  return Page("Your profile", "<p><b>" + EscapeHtml(player.firstName + " " + player.lastName) + "</b></p>\n<p>E-mail: " +
                                  EscapeHtml(player.email) + "</p>\n<p>ZIP code: " +
                                  EscapeHtml(player.zipCode.empty() ? "not given" : player.zipCode) +
                                  "</p>\n<p><a href=\"/changepassword\">Change your password</a></p>");
}

std::string BadgePage(const Player& player, const std::string& game, const std::vector<std::string>& tiers) {
  std::string medals;
  for (const std::string& tier : tiers)
    medals += "<img class=\"medal\" alt=\"" + EscapeHtml(tier) + " badge\" src=\"/pictures/badges/" + EscapeHtml(tier) + ".png\">\n";
  if (medals.empty()) medals = "<p>No badges yet: finish runs in the game to earn them.</p>\n";
  return Page("Badges of " + player.firstName, "<p>Game: " + EscapeHtml(game) + "</p>\n" + medals);
}

std::string SponsorPage(const std::string& adText) {
  if (adText.empty()) return Page("Sponsor not found", "<p>This sponsor has no page here.</p>");
  return Page("Our sponsor", "<p>" + EscapeHtml(adText) + "</p>\n<p><a href=\"/games\">Back to the games</a></p>");
}

std::string LinkExpiredPage() {
  return Page("Link expired", "<p class=\"error\">This link is not valid or has expired. Open the page again from "
                              "the game once you are signed in.</p>");
}

}  // namespace bt::server
