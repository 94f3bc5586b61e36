#include "src/net/PageDeployment.h"

#include "engine/core/JsonReader.h"
#include "engine/http/PeerPolicy.h"

namespace Quorvell::Net {

engine::Result<DeploymentSettings> PageDeployment(const std::string& text, const std::string& origin) {
  constexpr const char* kFile = "deployment.json";
  if (const std::string refusal = engine::CheckPeerAddress(origin); !refusal.empty())
    return engine::Failure("the page's origin \"" + origin + "\": " + refusal);
  engine::Result<nlohmann::json> read = engine::ReadJson(text.empty() ? "{}" : text);
  // The settings reader says what is wrong with a text that is no object.
  if (!read || !read->is_object()) return DeploymentSettings::Parse(text, kFile);
  // The same origin serves the account calls, the pages and the geocoding, as the backend the
  // desktop game runs itself does.
  for (auto [name, path] : {std::pair{"backendAddress", ""}, std::pair{"profileSite", ""}, std::pair{"geocodeAddress", ""},
                            std::pair{"homePage", ""}, std::pair{"gamesPage", "/games"}}) {
    if (!read->contains(name)) (*read)[name] = origin + path;
  }
  return DeploymentSettings::Parse(read->dump(), kFile);
}

}  // namespace Quorvell::Net
