// Whether a type's components run a frame hook is decided by the type itself, once: an override
// that calls the base hook, one inherited from a middle class, a private one, and one added to a
// scene without being registered all run every frame for every instance.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

/// Frame hook calls, counted per instance: FixedUpdate, Update, LateUpdate.
using HookCounts = std::array<int, 3>;

class CountsHooks : public engine::Component {
 public:
  HookCounts counts{};
};

/// Calls each base hook first, as overrides often do.
class CallsBaseHooks : public CountsHooks {
 protected:
  void FixedUpdate() override {
    engine::Component::FixedUpdate();
    ++counts[0];
  }
  void Update() override {
    engine::Component::Update();
    ++counts[1];
  }
  void LateUpdate() override {
    engine::Component::LateUpdate();
    ++counts[2];
  }
};

/// Overrides nothing itself: its hooks come from the class above it.
class InheritsHooks : public CallsBaseHooks {};

/// Keeps its overrides private.
class PrivateHooks : public CountsHooks {
 private:
  void FixedUpdate() override { ++counts[0]; }
  void Update() override { ++counts[1]; }
  void LateUpdate() override { ++counts[2]; }
};

/// The same as CallsBaseHooks, never registered.
class UnregisteredHooks : public CallsBaseHooks {};

// A type that overrides no hook is left out of the frame loop's lists altogether; one that
// overrides only Update is left out of the other two.
static_assert(engine::UnusedFrameHooks<CountsHooks>() ==
              (engine::FixedUpdateHook | engine::UpdateHook | engine::LateUpdateHook));
static_assert(engine::UnusedFrameHooks<CallsBaseHooks>() == 0);
static_assert(engine::UnusedFrameHooks<InheritsHooks>() == 0);
static_assert(engine::UnusedFrameHooks<PrivateHooks>() == 0);

class OnlyUpdates : public engine::Component {
 protected:
  void Update() override {}
};
static_assert(engine::UnusedFrameHooks<OnlyUpdates>() == (engine::FixedUpdateHook | engine::LateUpdateHook));

template <class T>
std::vector<HookCounts> CountsAfterFrames(int frames) {
  engine::World world;
  world.clock.fixedDeltaTime = 0.02f;
  std::vector<T*> components;
  for (int i = 0; i < 3; ++i) components.push_back(&world.CreateObject("Counter" + std::to_string(i)).AddComponent<T>());
  world.Step(0.02f);  // Start, and the first frame's hooks
  for (int frame = 1; frame < frames; ++frame) world.Step(0.02f);
  std::vector<HookCounts> counts;
  for (const T* c : components) counts.push_back(c->counts);
  return counts;
}

TEST(FrameHookUse, EveryInstanceRunsEveryHookItsTypeHasWhateverTheOverridesCall) {
  constexpr int frames = 4;
  const std::vector<HookCounts> everyFrame(3, HookCounts{frames, frames, frames});
  EXPECT_EQ(CountsAfterFrames<CallsBaseHooks>(frames), everyFrame) << "overrides calling the base hooks";
  EXPECT_EQ(CountsAfterFrames<InheritsHooks>(frames), everyFrame) << "hooks inherited from a middle class";
  EXPECT_EQ(CountsAfterFrames<PrivateHooks>(frames), everyFrame) << "private overrides";
  EXPECT_EQ(CountsAfterFrames<UnregisteredHooks>(frames), everyFrame) << "a type never registered";
}

ENGINE_COMPONENT(CallsBaseHooks) {}
ENGINE_COMPONENT_DERIVED(InheritsHooks, CallsBaseHooks) {}
ENGINE_COMPONENT(PrivateHooks) {}

// This program's own types, beside the game's that its main registers.
[[maybe_unused]] const bool typesRegistered = (engine::Register<CallsBaseHooks>(), engine::Register<InheritsHooks>(), engine::Register<PrivateHooks>(), true);

}  // namespace
