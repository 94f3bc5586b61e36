#include "engine/device/BrowserLaunch.h"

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

/// Following the usual precedence of the locale variables.
std::string PreferredLanguageCode() {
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

bool LaunchBrowser(const std::string& address, const std::string& site) {
  // The address goes to the browser as one argument, never through a shell.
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

}  // namespace engine
