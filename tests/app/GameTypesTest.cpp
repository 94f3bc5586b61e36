// The game's start-up registers every type that its sources describe: a description whose type
// is missing from its module's list is named here, before a scene that uses it fails to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace {

struct Description {
  std::string name;
  std::string where;
};

/// The registered name of every ENGINE_COMPONENT..., ENGINE_RECORD and ENGINE_STATE_BEHAVIOUR in
/// the game's own folders, with the file and line that describes it.
std::vector<Description> DescribedTypes() {
  static const std::regex plain(R"(^\s*ENGINE_(?:COMPONENT|COMPONENT_DERIVED|RECORD|STATE_BEHAVIOUR)\((\w+))");
  static const std::regex named(R"(^\s*ENGINE_COMPONENT_NAMED\([^,]+,\s*"([^"]+)\")");
  std::vector<Description> found;
  for (const char* folder : {"engine", "src", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(BT_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream file(entry.path());
      std::string line;
      for (int number = 1; std::getline(file, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, plain) || std::regex_search(line, match, named))
          found.push_back({match[1], entry.path().string() + ":" + std::to_string(number)});
      }
    }
  }
  return found;
}

TEST(GameTypes, EveryDescribedTypeIsRegisteredAtStartUp) {
  const std::vector<Description> described = DescribedTypes();
  ASSERT_GT(described.size(), 100u) << "the descriptions were not found under " << BT_SOURCE_DIR;
  std::ostringstream missing;
  for (const Description& type : described)
    if (!engine::TypeRegistry::Instance().Find(type.name)) missing << "\n  " << type.name << " (" << type.where << ")";
  EXPECT_TRUE(missing.str().empty()) << "described but missing from their module's register function:" << missing.str();
}

}  // namespace
