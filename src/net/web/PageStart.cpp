#include "src/net/web/PageStart.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "src/net/PageDeployment.h"

namespace Quorvell::Net {
namespace {

/// A string of the page's (malloc'd, for the caller to free).
EM_JS(char*, PageOrigin, (), { return allocateUTF8(location.origin); });
EM_JS(char*, PageDeploymentText, (), { return allocateUTF8(Module.btDeployment || ""); });

std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned.get();
}

}  // namespace

void ApplyPageDeployment() {
  const auto settings = PageDeployment(Take(PageDeploymentText()), Take(PageOrigin()));
  if (!settings) {
    engine::Log::Error("No account backend: " + settings.error());
    return;
  }
  settings->Apply();
  engine::Log::Info("Account backend at " + settings->backendAddress);
}

}  // namespace Quorvell::Net
