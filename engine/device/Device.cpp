#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/NavigationPolicy.h"

extern char** environ;

namespace engine {
namespace {

struct DeviceState {
  DevicePlatform platform = DevicePlatform::Desktop;
  SystemLanguage languageOverride = SystemLanguage::Unknown;
  bool splashShowing = false;
  bool headless = true;
  std::vector<std::string> opened;
};
DeviceState& State() {
  static DeviceState state;
  return state;
}

/// The locale's language code: "es" from "es_MX.UTF-8", following the usual precedence.
std::string LocaleLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string code;
    for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return code;
  }
  return "";
}

/// Waits for xdg-open off the main thread, so that the frame loop never waits on the browser
/// (without a desktop environment xdg-open runs the browser itself), and reaps it.
void ReapWhenDone(pid_t child, std::string site) {
  std::thread([child, site = std::move(site)] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Log::Error("xdg-open could not open " + site);
  }).detach();
}

}  // namespace

SystemLanguage Device::systemLanguage() {
  if (State().languageOverride != SystemLanguage::Unknown) return State().languageOverride;
  const std::string code = LocaleLanguage();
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
  const auto& names = EnumNames<SystemLanguage>::Get();
  return names[static_cast<std::size_t>(systemLanguage())];
}

DevicePlatform Device::platform() { return State().platform; }

bool Device::isSplashShowing() { return State().splashShowing; }

bool Device::OpenURL(std::string_view url) {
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
  // The address goes to the browser as one argument, never through a shell.
  const std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(address.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Error("Cannot open '" + MaskAddress(address) + "': xdg-open is not available");
    return false;
  }
  ReapWhenDone(child, site);
  return true;
}

const std::vector<std::string>& Device::openedUrls() { return State().opened; }

void Device::SetPlatform(DevicePlatform platform) { State().platform = platform; }
void Device::SetSplashShowing(bool showing) { State().splashShowing = showing; }
void Device::SetHeadless(bool headless) { State().headless = headless; }
void Device::SetSystemLanguage(SystemLanguage language) { State().languageOverride = language; }
void Device::ClearOpenedUrls() { State().opened.clear(); }

}  // namespace engine
