// libFuzzer target: the deployment settings file given with "--config".
#include <string>

#include "fuzz/FuzzSupport.h"
#include "src/net/DeploymentSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto settings = Quorvell::Net::DeploymentSettings::Parse(std::string(bt::fuzz::AsText(data, size)), "fuzz.json");
  // A refusal always says why, naming the file.
  if (!settings && settings.error().find("fuzz.json") == std::string::npos) std::abort();
  return 0;
}
