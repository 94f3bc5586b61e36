// libFuzzer target: the deployment settings file given with "--config", and the same text as the
// browser build's deployment.json, read for a page's origin.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/PageDeployment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(bt::fuzz::AsText(data, size));
  const auto settings = Quorvell::Net::DeploymentSettings::Parse(text, "fuzz.json");
  // A refusal always says why, naming the file.
  if (!settings && settings.error().find("fuzz.json") == std::string::npos) std::abort();
  const auto page = Quorvell::Net::PageDeployment(text, "https://play.example.com");
  if (!page && page.error().find("deployment.json") == std::string::npos) std::abort();
  // Every address is set, by the file or from the origin.
  if (page && (page->backendAddress.empty() || page->profileSite.empty() || page->homePage.empty())) std::abort();
  return 0;
}
