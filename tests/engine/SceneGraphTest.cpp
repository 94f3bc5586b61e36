/*
 * These tests cover the object tree of a world: what survives a scene load, how objects and
 * components are found, and how siblings and parents change. Scene loads are requested first and
 * carried out by a later Step, so the tests look at the world on both sides of that step. Recorder
 * components write their hooks to one shared list, which gives the exact order of teardown and
 * wake-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;
using enginetest::MakeRecorder;
using enginetest::Mover;
using enginetest::Recorder;
using enginetest::Runner;
using Lines = std::vector<std::string>;

class SceneGraphTest : public ::testing::Test {
 protected:
  engine::World world;
  enginetest::TempAssets assets{world};
  // The event list is global and would still hold the entries of an earlier test.
  void SetUp() override { Events().clear(); }
};

// The request takes effect at the end of the next step: the old scene's objects are disabled and
// destroyed first, then the new ones wake. Neither kept object may show up in that sequence.
TEST_F(SceneGraphTest, KeptObjectsSurviveASceneLoadUntouched) {
  Recorder& kept = MakeRecorder(world, "Kept");
  Recorder& keptChild = MakeRecorder(world, "KeptChild", &kept.transform());
  MakeRecorder(world, "Leaving");
  world.KeepAlive(keptChild.gameObject());  // keeps its root
  assets.Write("Scenes/Next.json", R"({"objects": [{"name": "Arrived", "components": [{"type": "Recorder", "label": "Arrived"}]}]})");
  std::vector<std::string> loaded;
  world.sceneLoaded.push_back([&](const std::string& scene) { loaded.push_back(scene); });
  // Lets the recorders get through their first frame, so that their start-up entries can be
  // cleared away.
  world.Step(0.02f);
  Events().clear();

  world.LoadScene("Scenes/Next");
  EXPECT_NE(world.FindObject("/Leaving"), nullptr);  // not before the end of the frame
  world.Step(0.02f);
  const Lines frame = Events();
  // The same frame also holds the ordinary updates made before the switch, so only the last four
  // entries are compared.
  const Lines tail(frame.end() - 4, frame.end());
  EXPECT_EQ(tail, (Lines{"Leaving.OnDisable", "Leaving.OnDestroy", "Arrived.Awake", "Arrived.OnEnable"}));
  EXPECT_EQ(loaded, Lines{"Scenes/Next"});
  EXPECT_EQ(world.activeScene(), "Scenes/Next");
  EXPECT_EQ(world.FindObject("/Leaving"), nullptr);
  EXPECT_EQ(world.FindObject("/Kept/KeptChild"), &keptChild.gameObject());
  EXPECT_NE(world.FindObject("/Arrived"), nullptr);

  Events().clear();
  world.Step(0.02f);
  // An object that arrives at the end of a frame gets its Start in the following one, ahead of the
  // updates.
  EXPECT_EQ(Events().front(), "Arrived.Start");
  EXPECT_NE(std::find(Events().begin(), Events().end(), "Kept.Update"), Events().end());
}

// KeepAlive is called once and must hold for every later load, not just the next.
TEST_F(SceneGraphTest, ASecondSceneLoadStillKeepsTheKeptObjects) {
  Recorder& kept = MakeRecorder(world, "Kept");
  world.KeepAlive(kept.gameObject());
  assets.Write("Scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  assets.Write("Scenes/B.json", R"({"objects": [{"name": "InB"}]})");
  world.LoadScene("Scenes/A");
  world.Step(0.02f);
  world.LoadScene("Scenes/B");
  world.Step(0.02f);
  EXPECT_EQ(world.FindObject("/InA"), nullptr);
  EXPECT_NE(world.FindObject("/InB"), nullptr);
  EXPECT_NE(world.FindObject("/Kept"), nullptr);
}

struct InChildrenCase {
  const char* name;
  bool rootActive, middleActive, leafActive;
  bool includeInactive;
  const char* expected;  // label of the Mover found, or "" for none
};

void PrintTo(const InChildrenCase& c, std::ostream* out) { *out << c.name; }

class GetComponentInChildrenTest : public ::testing::TestWithParam<InChildrenCase> {};

// Root (no Mover) / Middle (Mover "middle") / Leaf (Mover "leaf"), and Root / Other (Mover "other")
// after Middle, so a skipped branch falls through to the next one.
TEST_P(GetComponentInChildrenTest, SearchesDepthFirstThroughActiveObjectsUnlessAsked) {
  const InChildrenCase& c = GetParam();
  engine::World world;
  auto& root = world.CreateObject("Root");
  auto& middle = world.CreateObject("Middle", &root.transform);
  auto& leaf = world.CreateObject("Leaf", &middle.transform);
  auto& other = world.CreateObject("Other", &root.transform);
  middle.AddComponent<Mover>().label = "middle";
  leaf.AddComponent<Mover>().label = "leaf";
  other.AddComponent<Mover>().label = "other";
  middle.GetComponent<Mover>()->SetEnabled(false);  // disabled components still count
  leaf.SetActive(c.leafActive);
  middle.SetActive(c.middleActive);
  root.SetActive(c.rootActive);
  const Mover* found = root.GetComponentInChildren<Mover>(c.includeInactive);
  EXPECT_EQ(found ? found->label : "", c.expected);
}

// With Middle inactive, Leaf is skipped too, although its own flag is true, and the search goes on
// to "other". An inactive root yields nothing at all. Including inactive objects brings back plain
// depth-first order, so "middle" comes first again.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetComponentInChildrenTest,
    ::testing::Values(InChildrenCase{"AllActive", true, true, true, false, "middle"},
                      InChildrenCase{"MiddleInactiveFallsThrough", true, false, true, false, "other"},
                      InChildrenCase{"MiddleInactiveIncluded", true, false, true, true, "middle"},
                      InChildrenCase{"LeafInactive", true, true, false, false, "middle"},
                      InChildrenCase{"RootInactive", false, true, true, false, ""},
                      InChildrenCase{"RootInactiveIncluded", false, true, true, true, "middle"}),
    [](const auto& info) { return std::string(info.param.name); });

// The path "/A/D" exists only under the second root named A, so the lookup must not give up at the
// first one. World paths need the leading slash, while Transform::Find takes a path relative to
// itself.
TEST_F(SceneGraphTest, FindByPathAndByType) {
  auto& a = world.CreateObject("A");
  auto& b = world.CreateObject("B", &a.transform);
  auto& c = world.CreateObject("C", &b.transform);
  auto& a2 = world.CreateObject("A");  // a second root of the same name
  auto& d = world.CreateObject("D", &a2.transform);
  c.SetActive(false);
  c.AddComponent<Runner>();
  EXPECT_EQ(world.FindObject("/A/B/C"), &c);  // inactive objects are found by path
  EXPECT_EQ(world.FindObject("/A/D"), &d);
  EXPECT_EQ(world.FindObject("/A/Missing"), nullptr);
  EXPECT_EQ(world.FindObject("A/B"), nullptr);
  EXPECT_EQ(a.transform.Find("B/C"), &c.transform);
  EXPECT_EQ(c.Path(), "/A/B/C");
  // The only Mover is the Runner on the inactive C, so the search finds it only when inactive
  // objects are included.
  EXPECT_EQ(world.FindObjectOfType<Mover>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Mover>(true), nullptr);  // a Runner is a Mover
  EXPECT_NE(c.GetComponent("Mover"), nullptr);
  EXPECT_EQ(c.GetComponentInParent<Mover>(), c.GetComponent<Mover>());
  EXPECT_EQ(b.GetComponentInParent<Mover>(), nullptr);
}

// Moving Z to the front gives Z, X, Y. Index 99 is clamped to the last place, which gives Z, Y, X.
TEST_F(SceneGraphTest, SiblingOrderAndReparenting) {
  auto& parent = world.CreateObject("Parent");
  auto& x = world.CreateObject("X", &parent.transform);
  auto& y = world.CreateObject("Y", &parent.transform);
  auto& z = world.CreateObject("Z", &parent.transform);
  EXPECT_EQ(z.transform.GetSiblingIndex(), 2);
  z.transform.SetAsFirstSibling();
  EXPECT_EQ(&parent.transform.GetChild(0), &z.transform);
  x.transform.SetSiblingIndex(99);
  EXPECT_EQ(x.transform.GetSiblingIndex(), 2);
  EXPECT_EQ(y.transform.GetSiblingIndex(), 1);

  parent.transform.localPosition = {5, 0, 0};
  y.transform.localPosition = {1, 0, 0};
  // By default the world position is kept: 5 + 1 = 6 becomes the new local position. Passing false
  // keeps the local position instead, so under the parent it ends up at 5 + 6 = 11.
  y.transform.SetParent(nullptr);
  EXPECT_EQ(y.transform.position(), engine::Vector3(6, 0, 0));
  EXPECT_EQ(world.FindObject("/Y"), &y);
  y.transform.SetParent(&parent.transform, false);
  EXPECT_EQ(y.transform.position(), engine::Vector3(11, 0, 0));

  engine::LogCapture log;
  // Y is a child of Parent at this point, so the call would close a loop. It is refused with a log
  // entry and the tree stays as it was.
  parent.transform.SetParent(&y.transform);
  EXPECT_EQ(parent.transform.parent(), nullptr);
  EXPECT_TRUE(log.Contains("under its own descendant"));
}

}  // namespace

namespace {

// One scene has no file and the other names an unknown component. Both run in the same world, so a
// failed load must not block the next request, and each pass has its own log capture to tie the
// message to its scene.
TEST_F(SceneGraphTest, ASceneThatCannotBeLoadedIsReportedAndTheCurrentOneStays) {
  enginetest::MakeRecorder(world, "Current");
  assets.Write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  for (const char* scene : {"Scenes/Missing", "Scenes/Broken"}) {
    engine::LogCapture log;
    world.LoadScene(scene);
    EXPECT_NO_THROW(world.Step(0.02f));
    EXPECT_TRUE(log.Contains(scene)) << scene;
    EXPECT_NE(world.FindObject("/Current"), nullptr) << scene;
    EXPECT_EQ(world.FindObject("/X"), nullptr) << scene;
  }
}

}  // namespace
