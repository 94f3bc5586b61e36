// A described type is known to scene files only once its module's register function lists it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "tests/engine/TestComponents.h"

// Not in an anonymous namespace: LeftOut's describe function is left uncalled on purpose.
namespace registrationtest {

class Listed : public engine::Component {
 public:
  int rank = 0;
};
class LeftOut : public engine::Component {};

ENGINE_COMPONENT(Listed) { type.Field("rank", &Listed::rank); }
ENGINE_COMPONENT(LeftOut) {}

// A module's list as register functions write it, with LeftOut forgotten.
void RegisterListedTypes() { engine::Register<Listed>(); }
[[maybe_unused]] const bool listedRegistered = (RegisterListedTypes(), true);

}  // namespace registrationtest

namespace {

using registrationtest::Listed;

class Registration : public ::testing::Test {
 protected:
  engine::World world;
  enginetest::TempAssets assets{world};

  std::vector<engine::GameObject*> LoadScene(const std::string& componentType) {
    assets.Write("Scenes/Named.json",
                 R"({"objects": [{"name": "Holder", "components": [{"type": ")" + componentType + R"(", "rank": 2}]}]})");
    return engine::LoadSceneFile(world, "Scenes/Named");
  }
};

TEST_F(Registration, ATypeLeftOutOfItsModulesListIsReportedByNameWhenASceneNamesIt) {
  const std::vector<engine::GameObject*> loaded = LoadScene("Listed");
  ASSERT_EQ(loaded.size(), 1u);
  ASSERT_NE(loaded[0]->GetComponent<Listed>(), nullptr);
  EXPECT_EQ(loaded[0]->GetComponent<Listed>()->rank, 2);
  try {
    LoadScene("LeftOut");
    FAIL() << "a scene naming an unregistered type loaded";
  } catch (const engine::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown component type 'LeftOut'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Scenes/Named"), std::string::npos) << e.what();
  }
}

TEST_F(Registration, RegisteringATypeTwiceIsRefusedByName) {
  try {
    engine::Register<Listed>();
    FAIL() << "a type was registered twice";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "type reflected twice: Listed");
  }
}

}  // namespace
