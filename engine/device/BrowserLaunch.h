#pragma once
// The two things Device asks of the system it runs on: the user's language and a way to show a
// page in the user's browser. The desktop reads the locale and runs xdg-open; the browser build
// asks the page (its web/ folder).
#include <string>

namespace engine {

/// The user's preferred language as a lower-case code ("es" for es_MX), or "" when none is set.
[[nodiscard]] std::string PreferredLanguageCode();

/// Shows `address` in the browser and returns at once; false, logged, when it cannot. `site` is
/// the part of the address that may be logged.
bool LaunchBrowser(const std::string& address, const std::string& site);

}  // namespace engine
