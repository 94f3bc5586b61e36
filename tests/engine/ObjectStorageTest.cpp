// Objects and components reuse the places of destroyed ones: weak references must still tell the
// old object from the new one in its place.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/TestComponents.h"

namespace {

TEST(ObjectStorage, AReferenceToADestroyedComponentStaysNullWhenANewOneTakesItsPlace) {
  engine::World world;
  engine::GameObject& holder = world.CreateObject("Holder");
  for (int round = 0; round < 3; ++round) {
    auto& old = holder.AddComponent<enginetest::Mover>();
    old.speed = 7;
    const engine::Ref<enginetest::Mover> toOld = old;
    engine::Destroy(old);
    world.Step(0.1f);
    auto& fresh = holder.AddComponent<enginetest::Mover>();
    EXPECT_EQ(toOld.Get(), nullptr);
    EXPECT_EQ(holder.GetComponent<enginetest::Mover>(), &fresh);
    EXPECT_EQ(fresh.speed, 1);  // made fresh, nothing left of the old one
    engine::Destroy(fresh);
    world.Step(0.1f);
  }
}

TEST(ObjectStorage, AReferenceToADestroyedObjectStaysNullWhenANewOneTakesItsPlace) {
  engine::World world;
  std::vector<engine::Ref<engine::GameObject>> gone;
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& object = world.CreateObject("Old");
    gone.emplace_back(object);
    engine::Destroy(object);
  }
  world.Step(0.1f);
  std::vector<engine::GameObject*> made;
  for (int i = 0; i < 50; ++i) made.push_back(&world.CreateObject("New"));
  for (const auto& ref : gone) EXPECT_EQ(ref.Get(), nullptr);
  for (engine::GameObject* object : made) EXPECT_EQ(object->name, "New");
  EXPECT_EQ(world.roots().size(), 50u);
}

}  // namespace
