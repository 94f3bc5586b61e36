/*
 * Answers questions about the device from one process-wide state that the setters write, and sends
 * addresses to the user's browser. An address first passes DecideNavigation, is then recorded, and
 * reaches LaunchBrowser only outside headless mode. The language comes from the override when one
 * is set, otherwise from the code PreferredLanguageCode reads.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/device/BrowserLaunch.h"
#include "engine/device/NavigationPolicy.h"

namespace engine {
namespace {

struct DeviceState {
  DevicePlatform platform = DevicePlatform::Desktop;
  // Unknown stands for no override, so it cannot itself be forced as the language.
  SystemLanguage languageOverride = SystemLanguage::Unknown;
  bool splashShowing = false;
  // True at the start: nothing launches until SetHeadless(false) is called.
  bool headless = true;
  std::vector<std::string> opened;
};
DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

SystemLanguage Device::systemLanguage() {
  if (State().languageOverride != SystemLanguage::Unknown) return State().languageOverride;
  const std::string code = PreferredLanguageCode();
  // The C and POSIX locales count as English. "C.UTF-8" lands here too, because the code stops at
  // the first non-letter and arrives as "c".
  if (code.empty() || code == "c" || code == "posix" || code == "en") return SystemLanguage::English;
  const std::pair<const char*, SystemLanguage> known[] = {
      {"es", SystemLanguage::Spanish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian}, {"pt", SystemLanguage::Portuguese}, {"zh", SystemLanguage::Chinese},
      {"ja", SystemLanguage::Japanese}};
  for (const auto& [prefix, language] : known)
    if (code == prefix) return language;
  return SystemLanguage::Unknown;
}

std::string Device::systemLanguageName() {
  // The enum value is the index, so the names must stay in the order of the enumerators.
  const auto& names = EnumNames<SystemLanguage>::Get();
  return names[static_cast<std::size_t>(systemLanguage())];
}

DevicePlatform Device::platform() { return State().platform; }

bool Device::isSplashShowing() { return State().splashShowing; }

bool Device::OpenURL(std::string_view url) {
  // Only Refused stops here: a site allowed in the view still opens in the browser when asked for
  // through this call.
  if (const NavigationDecision decision = DecideNavigation(url); decision.target == NavigationTarget::Refused) {
    LogNotOpening(url, decision.reason);
    return false;
  }
  State().opened.emplace_back(url);
  // Only the site: the rest of an address may carry a token.
  const std::size_t path = url.find('/', url.find("//") == std::string_view::npos ? 0 : url.find("//") + 2);
  const std::string site(url.substr(0, path));
  Log::Info("Opening in the browser: " + site + (State().headless ? " (headless: not run)" : ""));
  if (State().headless) return true;
  return LaunchBrowser(std::string(url), site);
}

// A reference to the live list: later calls to OpenURL and ClearOpenedUrls change what the caller
// sees.
const std::vector<std::string>& Device::openedUrls() { return State().opened; }

void Device::SetPlatform(DevicePlatform platform) { State().platform = platform; }
void Device::SetSplashShowing(bool showing) { State().splashShowing = showing; }
void Device::SetHeadless(bool headless) { State().headless = headless; }
void Device::SetSystemLanguage(SystemLanguage language) { State().languageOverride = language; }
void Device::ClearOpenedUrls() { State().opened.clear(); }

}  // namespace engine
