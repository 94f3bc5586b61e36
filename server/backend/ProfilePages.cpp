/*
 * Builds the profile site's pages as HTML strings, keeping no state between calls that could
 * change. Each page function picks its texts by language, assembles a body from small helpers for
 * links, fields and errors, and hands it to Page, which adds the shared head, style and script.
 * Page escapes the title and the messages but inserts the body as it stands, so whoever builds a
 * body must escape the outside values in it. The language travels from page to page as lang=es in
 * links and form actions.
 */
#include "server/backend/ProfilePages.h"

#include "server/backend/GameNames.h"
#include "server/backend/PageHead.h"

namespace bt::server {
namespace {

/// One text of a page in both languages.
struct Words {
  const char* english;
  const char* spanish;
  // The text comes back unescaped, and most callers put it straight into HTML, so a new text with
  // & or < must be written with that in mind.
  [[nodiscard]] std::string In(PageLanguage language) const { return language == PageLanguage::Spanish ? spanish : english; }
};

/// A path of the site that keeps the page's language.
std::string Href(PageLanguage language, const std::string& path) {
  // "/signup/" becomes "/signup/?lang=es", while a path that already has a query gets "&lang=es".
  // English adds nothing, because the site reads a missing lang as English.
  return language == PageLanguage::Spanish ? path + (path.find('?') == std::string::npos ? "?" : "&") + "lang=es" : path;
}

/// A link to a path of the site, in the page's language.
std::string Link(PageLanguage language, const std::string& path, const Words& text) {
  // Path and text go in unescaped, so both should be fixed strings of this code; an outside value
  // would need EscapeHtml first.
  return "<a href=\"" + Href(language, path) + "\">" + text.In(language) + "</a>";
}

/// A whole page: `messages` are posted to the game's message handler when it loads (and read
/// from the meta tags by the game's headless view).
std::string Page(PageLanguage language, const std::string& title, const std::string& body,
                 const std::vector<std::string>& messages = {}) {
  std::string meta;
  // Each message becomes one meta tag, and kPageScript posts them in this order. The tag's name
  // must match the selector in that script; with no messages there are no tags and nothing is
  // posted.
  for (const std::string& message : messages)
    meta += "<meta name=\"page-message\" content=\"" + EscapeHtml(message) + "\">\n";
  // The style and script must stand between their tags byte for byte: the content security policy
  // allows them by hash, so even an added line break would make the browser refuse them.
  return "<!DOCTYPE html>\n<html lang=\"" + std::string(language == PageLanguage::Spanish ? "es" : "en") +
         "\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
         meta + "<title>" + EscapeHtml(title) + "</title>\n" +
         "<style>" + std::string(kPageStyle) + "</style>\n<script>" + std::string(kPageScript) + "</script>\n" +
         "</head>\n<body>\n<header>Bridge Trades</header>\n<main>\n<h1>" +
         EscapeHtml(title) + "</h1>\n" + body + "\n</main>\n</body>\n</html>\n";
}

// Escapes the value alone, so label, name and type must be fixed texts. The name is also the id
// that the label points to and the key under which the post handlers look the field up, so a
// rename here needs the same rename there.
std::string Field(const std::string& label, const std::string& name, const std::string& type, const std::string& value) {
  return "<label for=\"" + name + "\">" + label + "</label><input id=\"" + name + "\" name=\"" + name + "\" type=\"" + type +
         "\" value=\"" + EscapeHtml(value) + "\">\n";
}

/// The form's token, which the site checks when the form comes back.
std::string TokenField(const std::string& formToken) {
  // The post handlers fetch the token under exactly this field name before they hand it to
  // FormTokens.
  return "<input name=\"formToken\" type=\"hidden\" value=\"" + EscapeHtml(formToken) + "\">\n";
}

std::string ErrorLine(PageLanguage language, const std::string& error) {
  // Translation comes before escaping because SiteMessage compares the raw English sentence; an
  // escaped one might no longer match its entry.
  return error.empty() ? "" : "<p class=\"error\">" + EscapeHtml(SiteMessage(language, error)) + "</p>\n";
}

}  // namespace

// Works for element text and for quoted attribute values alike, which is why both kinds of quote
// are replaced. Apply it once per value: a second pass would turn "&lt;" into "&amp;lt;" and show
// the entity on the page.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      // Bytes of multi-byte UTF-8 characters also land here and pass through unchanged, so
      // accented names survive.
      default: out += c;
    }
  }
  return out;
}

std::string SiteMessage(PageLanguage language, const std::string& english) {
  static const Words messages[] = {
      {"Enter a valid e-mail address, such as ann@example.com.",
       "Escribe una dirección de correo válida, como ana@example.com."},
      {"The password needs at least 8 characters.", "La contraseña necesita al menos 8 caracteres."},
      {"The password may have at most 128 characters.", "La contraseña puede tener como mucho 128 caracteres."},
      {"Enter your first and last name (up to 64 characters each).",
       "Escribe tu nombre y tu apellido (hasta 64 caracteres cada uno)."},
      {"A ZIP code has five digits.", "Un código postal tiene cinco cifras."},
      {"An account with this e-mail address exists already.", "Ya existe una cuenta con esta dirección de correo."},
      {"Too many attempts from your network. Wait a few minutes and try again.",
       "Demasiados intentos desde tu red. Espera unos minutos y vuelve a intentarlo."},
      {"The e-mail address or the current password is wrong.", "La dirección de correo o la contraseña actual no es correcta."},
      {"Send passwords with the form only, never in the page address.",
       "Envía las contraseñas solo con el formulario, nunca en la dirección de la página."},
      {"This form has expired or was sent from another page. Please fill it in again.",
       "Este formulario ha caducado o se envió desde otra página. Rellénalo de nuevo."}};
  if (language == PageLanguage::English) return english;
  for (const Words& message : messages)
    if (english == message.english) return message.spanish;
  // Reached for Spanish when no entry matches; an untranslated reason is still better than an
  // empty one.
  return english;
}

std::string HomePage(PageLanguage language) {
  return Page(language, Words{"Welcome", "Bienvenido"}.In(language),
              "<p>" +
                  Words{"Build bridges, earn badges, and keep your progress with a free account.",
                        "Construye puentes, gana insignias y guarda tu progreso con una cuenta gratuita."}
                      .In(language) +
                  "</p>\n<p>" + Link(language, "/games", {"Our games", "Nuestros juegos"}) + " &middot; " +
                  Link(language, "/signup/", {"Create an account", "Crear una cuenta"}) + "</p>");
}

// The game's name stands outside Words because it is the same in both languages.
std::string GamesPage(PageLanguage language) {
  return Page(language, Words{"Games", "Juegos"}.In(language),
              "<ul><li><b>Bridge Trades</b>: " +
                  Words{"a rapid run of construction minigames under a shrinking time limit.",
                        "una tanda rápida de minijuegos de construcción con un tiempo cada vez más corto."}
                      .In(language) +
                  "</li></ul>\n<p>" + Link(language, "/", {"Home", "Inicio"}) + "</p>");
}

// After a refused post the visitor gets the form back with the entry filled in, except for the
// password: SignUpEntry has no place for it, so its field starts empty each time. The form's
// action carries the language, since no field of the form does.
std::string SignUpPage(PageLanguage language, const SignUpEntry& entry, const std::string& error, const std::string& formToken) {
  return Page(language, Words{"Create an account", "Crear una cuenta"}.In(language),
              ErrorLine(language, error) + "<form action=\"" + Href(language, "/signup/") + "\" method=\"post\">\n" +
                  TokenField(formToken) +
                  Field(Words{"E-mail address", "Correo electrónico"}.In(language), "email", "email", entry.email) +
                  Field(Words{"Password (8 characters or more)", "Contraseña (8 caracteres o más)"}.In(language), "password",
                        "password", "") +
                  Field(Words{"First name", "Nombre"}.In(language), "firstName", "text", entry.firstName) +
                  Field(Words{"Last name", "Apellido"}.In(language), "lastName", "text", entry.lastName) +
                  Field(Words{"ZIP code (optional)", "Código postal (opcional)"}.In(language), "zip", "text", entry.zipCode) +
                  "<button type=\"submit\">" + Words{"Create account", "Crear cuenta"}.In(language) + "</button>\n</form>");
}

std::string SignedUpPage(PageLanguage language, const Player& player) {
  // Escaped here because both values go into the body, which Page does not escape.
  const std::string name = EscapeHtml(player.firstName), email = EscapeHtml(player.email);
  // The sentence is built whole for each language, as the name and address fall in the middle of
  // it and Words holds fixed texts only.
  return Page(language, Words{"Account created", "Cuenta creada"}.In(language),
              language == PageLanguage::Spanish
                  ? "<p>¡Bienvenido, " + name + "! Tu cuenta " + email + " está lista. Cierra esta página y entra en el juego.</p>"
                  : "<p>Welcome, " + name + "! Your account " + email + " is ready. Close this page and sign in in the game.</p>",
              {"account-created"});
}

// Fills in just the e-mail address again; both password fields start empty. PasswordInAddress in
// ProfileSite.cpp looks for the names "password" and "newPassword", so renaming either field here
// means changing that check too.
std::string ChangePasswordPage(PageLanguage language, const std::string& email, const std::string& error,
                               const std::string& formToken) {
  return Page(language, Words{"Change your password", "Cambia tu contraseña"}.In(language),
              ErrorLine(language, error) + "<form action=\"" + Href(language, "/changepassword") + "\" method=\"post\">\n" +
                  TokenField(formToken) +
                  Field(Words{"E-mail address", "Correo electrónico"}.In(language), "email", "email", email) +
                  Field(Words{"Current password", "Contraseña actual"}.In(language), "password", "password", "") +
                  Field(Words{"New password (8 characters or more)", "Contraseña nueva (8 caracteres o más)"}.In(language),
                        "newPassword", "password", "") +
                  "<button type=\"submit\">" + Words{"Change password", "Cambiar contraseña"}.In(language) + "</button>\n</form>");
}

// Names no account, and tells the game through the "password-changed" message, which Page turns
// into a meta tag.
std::string PasswordChangedPage(PageLanguage language) {
  return Page(language, Words{"Password changed", "Contraseña cambiada"}.In(language),
              "<p>" +
                  Words{"Your password has been changed. Sign in again in the game with the new one.",
                        "Tu contraseña ha cambiado. Vuelve a entrar en el juego con la nueva."}
                      .In(language) +
                  "</p>",
              {"password-changed"});
}

std::string ProfilePage(PageLanguage language, const Player& player) {
  // The ZIP code is optional at sign-up, so an empty one is replaced by words rather than leaving
  // a blank after the colon.
  const std::string zip = player.zipCode.empty() ? Words{"not given", "sin indicar"}.In(language) : player.zipCode;
  return Page(language, Words{"Your profile", "Tu perfil"}.In(language),
              "<p><b>" + EscapeHtml(player.firstName + " " + player.lastName) + "</b></p>\n<p>" +
                  Words{"E-mail", "Correo"}.In(language) + ": " + EscapeHtml(player.email) + "</p>\n<p>" +
                  Words{"ZIP code", "Código postal"}.In(language) + ": " + EscapeHtml(zip) + "</p>\n<p>" +
                  Link(language, "/changepassword", {"Change your password", "Cambia tu contraseña"}) + "</p>");
}

std::string BadgePage(PageLanguage language, const Player& player, const std::string& game, const std::vector<std::string>& tiers) {
  std::string medals;
  // Medals appear in the order of the tiers given. The tier doubles as the picture's file name:
  // "gold" gives "/pictures/badges/gold.png".
  for (const std::string& tier : tiers)
    medals += "<img class=\"medal\" alt=\"" + EscapeHtml(tier) + " badge\" src=\"/pictures/badges/" + EscapeHtml(tier) + ".png\">\n";
  // Each tier adds an image, so an empty string here means that the list of tiers was empty.
  if (medals.empty())
    medals = "<p>" +
             Words{"No badges yet: finish runs in the game to earn them.",
                   "Aún no hay insignias: termina partidas en el juego para ganarlas."}
                 .In(language) +
             "</p>\n";
  // The first name goes in raw because Page escapes the title; escaping it here as well would show
  // "O'Neil" as "O&#39;Neil". The game's name is part of the body and so is escaped on the spot,
  // which matters as the game comes from the page's address.
  return Page(language, Words{"Badges of ", "Insignias de "}.In(language) + player.firstName,
              "<p>" + Words{"Game", "Juego"}.In(language) + ": " + EscapeHtml(GameName(game)) + "</p>\n" + medals);
}

std::string SponsorPage(PageLanguage language, const std::string& adText) {
  // Chooses the wording alone; the caller sets the status, 404 when it finds no ad for the path.
  if (adText.empty())
    return Page(language, Words{"Sponsor not found", "Patrocinador no encontrado"}.In(language),
                "<p>" + Words{"This sponsor has no page here.", "Este patrocinador no tiene página aquí."}.In(language) + "</p>");
  // Any markup in the ad's text is shown as plain characters, since the text is escaped.
  return Page(language, Words{"Our sponsor", "Nuestro patrocinador"}.In(language),
              "<p>" + EscapeHtml(adText) + "</p>\n<p>" + Link(language, "/games", {"Back to the games", "Volver a los juegos"}) +
                  "</p>");
}

// Takes nothing but the language, so a malformed token, an unknown one and one whose player is not
// found all get the same page. The text is fixed and already in the right language, so it skips
// ErrorLine and its lookup.
std::string LinkExpiredPage(PageLanguage language) {
  return Page(language, Words{"Link expired", "Enlace caducado"}.In(language),
              "<p class=\"error\">" +
                  Words{"This link is not valid or has expired. Open the page again from the game once you are signed in.",
                        "Este enlace no es válido o ha caducado. Vuelve a abrir la página desde el juego cuando hayas entrado."}
                      .In(language) +
                  "</p>");
}

}  // namespace bt::server
