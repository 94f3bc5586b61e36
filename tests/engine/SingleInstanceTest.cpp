/*
 * Checks that a second copy of a single-instance component goes away before it is enabled, started
 * or updated. The hooks append labelled lines to the shared Events() list, which the test clears
 * first and compares in full after one world step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;

/// The single-instance pattern of the game's managers: the first copy takes `instance`, a later
/// copy destroys its own object while waking.
class Manager : public engine::Component {
 public:
  static inline Manager* instance = nullptr;
  std::string label;
  explicit Manager(std::string l) : label(std::move(l)) {}

 protected:
  void Awake() override {
    Events().push_back(label + ".Awake");
    if (instance == nullptr) instance = this;
    else if (instance != this) engine::Destroy(gameObject());
  }
  void OnEnable() override { Events().push_back(label + ".OnEnable"); }
  void Start() override { Events().push_back(label + ".Start"); }
  void Update() override { Events().push_back(label + ".Update"); }
  void OnDestroy() override {
    Events().push_back(label + ".OnDestroy");
    // The copy that gave way comes through here too; without the check, its destruction would
    // clear the pointer while the first copy still holds it.
    if (instance == this) instance = nullptr;
  }
};

TEST(SingleInstanceTest, ALaterCopyGoesAwayWithoutEverRunning) {
  Events().clear();
  {
    engine::World world;
    auto& first = world.CreateObject("First").AddComponent<Manager>("first");
    world.CreateObject("Second").AddComponent<Manager>("second");
    world.Step(0.02f);
    EXPECT_EQ(Manager::instance, &first);
    EXPECT_EQ(world.FindObject("/Second"), nullptr);
    // The second copy's OnDestroy comes after the first's Update: Destroy takes effect later in
    // the step, not inside Awake.
    EXPECT_EQ(Events(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "first.Start",
                                                  "first.Update", "second.OnDestroy"}));
  }
  EXPECT_EQ(Manager::instance, nullptr);  // the world took the first with it
}

}  // namespace
