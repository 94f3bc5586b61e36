/*
 * These tests write JSON templates and scenes to temporary asset files, load them and check the
 * objects they turn into. Good files must give the right fields, transforms and references, with
 * hooks run only once the tree is complete. Bad files must fail with a message that leads to the
 * file, object and field, and leave the world as it was. The last tests go the other way, dumping
 * a live object to JSON and calling component handlers by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;
using enginetest::Mover;
using enginetest::Runner;

// The order of the members matters: the assets and the resources are both obtained from the world,
// so it is built first and destroyed last.
class SceneFileTest : public ::testing::Test {
 protected:
  engine::World world;
  enginetest::TempAssets assets{world};
  engine::Resources& resources = world.Service<engine::Resources>();

  // Writes the template, loads it and instantiates it as a new root. Loaded templates are cached
  // by path, so a test that wrote a second JSON under the same path could get the first one back.
  engine::GameObject& Make(const std::string& path, const std::string& json) {
    assets.Write(path + ".json", json);
    return engine::Instantiate(world, *resources.LoadTemplate(path));
  }
};

/// `levels` objects named N, each the only child of the one before.
std::string NestedObjects(int levels) {
  // Two levels give {"name": "N", "children": [{"name": "N", "children": []}]}. Each level opens
  // an object and an array, so the JSON nests twice as deep as the objects do.
  std::string json;
  for (int i = 0; i < levels; ++i) json += R"({"name": "N", "children": [)";
  for (int i = 0; i < levels; ++i) json += "]}";
  return json;
}

/// The path of the object at nesting level `level` of NestedObjects.
std::string NestedPath(int level) {
  // Level 1 is "N" and level 3 is "N/N/N". There is no leading slash, as in the paths of error
  // messages; callers put one in front for FindObject.
  std::string path = "N";
  for (int i = 1; i < level; ++i) path += "/N";
  return path;
}

// The references on the root name objects further down the file, so they can only be resolved once
// the children exist. Their paths start at the template's own root, and "#Runner" picks the
// component by type, here a Runner standing in for a Mover. Two numbers are enough for a vector,
// with z left at 0.
TEST_F(SceneFileTest, ReadsFieldsTransformsAndReferences) {
  engine::GameObject& root = Make("Rig", R"({
    "name": "Rig", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Mover", "speed": 2.5, "steps": 4, "flying": true, "label": "lead", "gait": "Run",
                    "offset": [1, 2], "tint": "#ff000080", "checkpoints": [3, 1, 2],
                    "target": "Rig/Arm/Hand", "partner": "Rig/Arm#Runner"}],
    "children": [{"name": "Arm", "active": false, "rect": {"size": [10, 20], "pivot": [0, 1]},
                  "components": [{"type": "Runner", "enabled": false, "stamina": 3, "speed": 9}],
                  "children": [{"name": "Hand"}]}]
  })");
  const Mover& mover = *root.GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover.speed, 2.5f);
  EXPECT_EQ(mover.steps, 4);
  EXPECT_TRUE(mover.flying);
  EXPECT_EQ(mover.label, "lead");
  EXPECT_EQ(mover.gait, enginetest::Gait::Run);
  EXPECT_EQ(mover.offset, engine::Vector3(1, 2, 0));
  // The last two hex digits are the alpha: 80 is 128, out of 255.
  EXPECT_NEAR(mover.tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(mover.checkpoints, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(mover.target.Get(), world.FindObject("/Rig/Arm/Hand"));
  ASSERT_TRUE(mover.partner);
  // The cast holds because the reference named the Runner on Arm. Its speed is a field inherited
  // from Mover, set in the same component entry.
  EXPECT_FLOAT_EQ(static_cast<const Runner&>(*mover.partner).stamina, 3);
  EXPECT_FLOAT_EQ(mover.partner->speed, 9);
  EXPECT_FALSE(mover.partner->enabled());
  EXPECT_EQ(root.transform.localPosition, engine::Vector3(1, 2, 3));
  const engine::GameObject& arm = *world.FindObject("/Rig/Arm");
  EXPECT_FALSE(arm.activeSelf());
  ASSERT_TRUE(arm.transform.rect.has_value());
  EXPECT_EQ(arm.transform.rect->sizeDelta, engine::Vector2(10, 20));
}

// Each object gets Awake and OnEnable before the next one is woken, parents ahead of children. The
// inactive object gets neither call.
TEST_F(SceneFileTest, ComponentsWakeOnlyOnceTheWholeTreeIsBuilt) {
  assets.Write("Tree.json", R"({"name": "Top", "components": [{"type": "Recorder", "label": "Top"}],
    "children": [{"name": "Kid", "components": [{"type": "Recorder", "label": "Kid"}]},
                 {"name": "Off", "active": false, "components": [{"type": "Recorder", "label": "Off"}]}]})");
  // The list is shared by all recorders and outlives a single test, so it is emptied before the
  // part being checked.
  Events().clear();
  engine::Instantiate(world, *resources.LoadTemplate("Tree"));
  EXPECT_EQ(Events(), (std::vector<std::string>{"Top.Awake", "Top.OnEnable", "Kid.Awake", "Kid.OnEnable"}));
}

// The deepest tree that is accepted; one level more is among the bad files below.
TEST_F(SceneFileTest, SixtyFourNestedObjectsAreRead) {
  engine::GameObject& root = Make("Deep", NestedObjects(64));
  EXPECT_NE(world.FindObject("/" + NestedPath(64)), nullptr);
  EXPECT_EQ(&root, world.FindObject("/N"));
}

// A child entry may name another template and override its name and position. The new name counts
// for paths, so the reference to "Panel/Second/Burst" finds the child inside the second copy,
// while the first copy keeps the name Star.
TEST_F(SceneFileTest, NestedTemplatesAndTheirChildrenAreAddressable) {
  assets.Write("Parts/Star.json", R"({"name": "Star", "children": [{"name": "Burst"}]})");
  engine::GameObject& root = Make("Panel", R"({"name": "Panel",
    "components": [{"type": "Mover", "target": "Panel/Second/Burst"}],
    "children": [{"template": "Parts/Star"}, {"template": "Parts/Star", "name": "Second", "position": [5, 0, 0]}]})");
  EXPECT_NE(world.FindObject("/Panel/Star/Burst"), nullptr);
  EXPECT_EQ(root.GetComponent<Mover>()->target.Get(), world.FindObject("/Panel/Second/Burst"));
  EXPECT_EQ(world.FindObject("/Panel/Second")->transform.localPosition, engine::Vector3(5, 0, 0));
}

struct BadFileCase {
  const char* name;
  // Owns its text, since some cases build theirs at run time with NestedObjects.
  std::string json;
  std::vector<std::string> messageParts;  // besides the file name
};


void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class BadSceneFileTest : public SceneFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// Loading and instantiating share one try block because the cases fail at different stages: some
// in the JSON parse, the others while objects are built. Whichever stage fails, the message must
// hold the full file path and each listed part, in any order.
TEST_P(BadSceneFileTest, IsAnErrorNamingFileObjectAndFieldAndLeavesNothingBehind) {
  const BadFileCase& c = GetParam();
  const auto file = assets.Write("Bad.json", c.json);
  Events().clear();
  // Counted beforehand, so that any root left by the failed build shows up as a difference.
  const std::size_t roots = world.roots().size();
  try {
    engine::Instantiate(world, *resources.LoadTemplate("Bad"));
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {  // a SceneError, or an AssetError for a file that is no JSON
    const std::string message = error.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    for (const std::string& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks: " << part;
  }
  EXPECT_EQ(world.roots().size(), roots);
  // The case with the unknown component type gives its root a Recorder ahead of the bad child, so
  // a hook called too early would be listed here.
  EXPECT_TRUE(Events().empty());  // no hook ran on the half-built tree
}

// The cases on either side of a limit: 65 levels fail at the object on level 64, the last one
// allowed, whose child is too deep. With 20000 levels the JSON itself passes 1024 nested levels,
// so the parser refuses it before any object is built. A template that contains itself is stopped
// by the same limit of 64. A misspelt field of Runner must also bring up "speed", which Runner
// inherits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFileTest,
    ::testing::Values(
        BadFileCase{"UnknownComponentType",
                    R"({"name": "Root", "components": [{"type": "Recorder"}], "children": [{"name": "Child", "components": [{"type": "Nope"}]}]})",
                    {"object 'Root/Child'", "unknown component type 'Nope'"}},
        BadFileCase{"UnknownField", R"({"name": "Root", "components": [{"type": "Mover", "sped": 1}]})",
                    {"object 'Root'", "component Mover", "field 'sped'", "unknown field of Mover"}},
        BadFileCase{"UnknownInheritedField", R"({"name": "Root", "components": [{"type": "Runner", "stamna": 1}]})",
                    {"field 'stamna'", "speed"}},
        BadFileCase{"WrongValueType", R"({"name": "Root", "children": [{"name": "Leg", "components": [{"type": "Mover", "speed": "fast"}]}]})",
                    {"object 'Root/Leg'", "field 'speed'", "expected a number, found the string \"fast\""}},
        BadFileCase{"FractionForAnInt", R"({"name": "Root", "components": [{"type": "Mover", "steps": 1.5}]})",
                    {"field 'steps'", "expected a whole number"}},
        BadFileCase{"IntOutOfRange", R"({"name": "Root", "components": [{"type": "Mover", "steps": 99999999999}]})",
                    {"field 'steps'"}},
        BadFileCase{"HugeFractionForAnInt", R"({"name": "Root", "components": [{"type": "Mover", "steps": 1e300}]})",
                    {"field 'steps'"}},
        BadFileCase{"UnknownEnumValue", R"({"name": "Root", "components": [{"type": "Mover", "gait": "Fly"}]})",
                    {"field 'gait'", "unknown value \"Fly\"", "Walk, Run, Crawl"}},
        BadFileCase{"WrongListItem", R"({"name": "Root", "components": [{"type": "Mover", "checkpoints": [1, "x"]}]})",
                    {"field 'checkpoints[1]'"}},
        BadFileCase{"DanglingReference", R"({"name": "Root", "components": [{"type": "Mover", "target": "Root/Missing"}]})",
                    {"object 'Root'", "field 'target'", "no object at 'Root/Missing'"}},
        BadFileCase{"ReferenceToAMissingComponent",
                    R"({"name": "Root", "components": [{"type": "Mover", "partner": "Root/Kid"}], "children": [{"name": "Kid"}]})",
                    {"field 'partner'", "object 'Root/Kid' has no Mover"}},
        BadFileCase{"UnknownObjectKey", R"({"name": "Root", "children": [{"name": "Kid", "colour": 1}]})",
                    {"object 'Root/Kid'", "field 'colour'", "unknown object key"}},
        BadFileCase{"UnknownKeyOnTheTopObject", R"({"name": "Root", "colour": 1})",
                    {"object 'Root'", "field 'colour'", "unknown object key"}},
        BadFileCase{"WrongTransformValue", R"({"name": "Root", "position": [1, "a", 3]})",
                    {"object 'Root'", "field 'position'"}},
        BadFileCase{"MissingNestedTemplate", R"({"name": "Root", "children": [{"template": "Parts/None"}]})",
                    {"field 'template'", "Parts/None"}},
        BadFileCase{"NumberTooLargeForADouble", R"({"name": "Root", "position": [1e500, 0, 0]})",
                    {"not valid JSON", "number overflow"}},
        BadFileCase{"ObjectsNestedDeeperThan64", NestedObjects(65),
                    {"object '" + NestedPath(64) + "'", "objects nested deeper than 64 levels"}},
        BadFileCase{"TwentyThousandNestedObjects", NestedObjects(20000), {"not valid JSON", "nested deeper than 1024 levels"}},
        BadFileCase{"ATemplateThatContainsItself", R"({"name": "Root", "children": [{"template": "Bad"}]})",
                    {"objects nested deeper than 64 levels"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first object in the file is valid, yet it must not stay behind when the second fails: a
// scene loads whole or not at all. The 1 given for `flying` is refused, as numbers are not taken
// for booleans.
TEST_F(SceneFileTest, ASceneFileWithABadObjectNamesTheSceneFile) {
  const auto file = assets.Write("Scenes/Broken.json", R"({"objects": [{"name": "Ok"}, {"name": "Bad", "components": [{"type": "Mover", "flying": 1}]}]})");
  try {
    engine::LoadSceneFile(world, "Scenes/Broken");
    FAIL() << "no error";
  } catch (const engine::SceneError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(file.string() + ": object 'Bad', component Mover, field 'flying'"), std::string::npos) << message;
  }
  EXPECT_EQ(world.FindObject("/Ok"), nullptr);
}

// The dump is not in the form the loader reads: references come out as world paths with a leading
// slash, children as bare names, and an unset reference as null. Fields of the base type are
// listed along with the Runner's own.
TEST_F(SceneFileTest, TheDumpShowsTransformAndEveryField) {
  engine::GameObject& root = Make("Dumped", R"({"name": "Dumped", "position": [1, 2, 3],
    "components": [{"type": "Runner", "speed": 2, "gait": "Crawl", "target": "Dumped/Kid", "stamina": 4}],
    "children": [{"name": "Kid", "active": false}]})");
  const engine::Json dump = engine::DumpObject(root);
  EXPECT_EQ(dump["name"], "Dumped");
  EXPECT_EQ(dump["path"], "/Dumped");
  EXPECT_EQ(dump["position"], engine::Json::parse("[1, 2, 3]"));
  EXPECT_EQ(dump["children"], engine::Json::parse(R"(["Kid"])"));
  const engine::Json& runner = dump["components"][0];
  EXPECT_EQ(runner["type"], "Runner");
  EXPECT_EQ(runner["enabled"], true);
  EXPECT_EQ(runner["speed"], 2.0);
  EXPECT_EQ(runner["stamina"], 4.0);
  EXPECT_EQ(runner["gait"], "Crawl");
  EXPECT_EQ(runner["target"], "/Dumped/Kid");
  EXPECT_EQ(runner["partner"], nullptr);
  EXPECT_EQ(engine::DumpObject(*world.FindObject("/Dumped/Kid"))["activeInHierarchy"], false);
}

TEST_F(SceneFileTest, HandlersAreReachedByName) {
  engine::GameObject& root = Make("Talk", R"({"name": "Talk", "components": [{"type": "Mover"}, {"type": "Runner"}],
    "children": [{"name": "On", "components": [{"type": "Mover"}]},
                 {"name": "Off", "active": false, "components": [{"type": "Mover"}]}]})");
  // Asking for Mover also returns the Runner, in the order the components were listed.
  const auto movers = root.GetComponents<Mover>();
  ASSERT_EQ(movers.size(), 2u);
  // A message goes to every component of the object that has the handler, and the result tells
  // whether there was one.
  EXPECT_TRUE(root.SendMessage("Ping"));
  EXPECT_EQ(movers[0]->pings, 1);
  EXPECT_EQ(movers[1]->pings, 1);  // inherited handler
  EXPECT_TRUE(root.SendMessage("Add", 5));
  EXPECT_EQ(movers[0]->steps, 5);
  EXPECT_FALSE(root.SendMessage("NoSuchHandler"));

  // Broadcasting goes on into the children but passes over inactive objects, so "Off" gets no
  // ping.
  root.BroadcastMessage("Ping");
  EXPECT_EQ(world.FindObject("/Talk/On")->GetComponent<Mover>()->pings, 1);
  EXPECT_EQ(world.FindObject("/Talk/Off")->GetComponent<Mover>()->pings, 0);

  engine::LogCapture log;
  // An argument of the wrong type is logged and the handler is not run, so `steps` keeps the 5
  // from before.
  root.SendMessage("Add", std::string("five"));
  EXPECT_TRUE(log.Contains("Mover.Add received an argument of the wrong kind"));
  EXPECT_EQ(movers[0]->steps, 5);
}

}  // namespace
