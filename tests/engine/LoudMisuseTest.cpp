// Programming errors in the use of worlds and references fail at once with a message that names
// what was used, instead of reading freed memory.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/engine/TestComponents.h"

namespace {

/// The message of the std::logic_error that `use` throws, or "" when it throws none.
template <class F>
std::string LogicErrorOf(const F& use) {
  try {
    use();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

/// Notes which world was current when it was destroyed.
class WorldWitness : public engine::Component {
 public:
  engine::World** seen = nullptr;

 protected:
  void OnDestroy() override { *seen = &engine::World::Current(); }
};

TEST(WorldLifetime, CurrentIsTheNewestLiveWorldInWhateverOrderWorldsEnd) {
  auto first = std::make_unique<engine::World>();
  auto second = std::make_unique<engine::World>();
  auto third = std::make_unique<engine::World>();
  second.reset();
  EXPECT_EQ(&engine::World::Current(), third.get());
  third.reset();
  EXPECT_EQ(&engine::World::Current(), first.get());
  first.reset();
  EXPECT_FALSE(engine::World::HasCurrent());
  EXPECT_NE(LogicErrorOf([] { (void)engine::World::Current(); }).find("no engine::World"), std::string::npos);

  // Oldest first this time: the newer world stays current.
  first = std::make_unique<engine::World>();
  second = std::make_unique<engine::World>();
  first.reset();
  EXPECT_EQ(&engine::World::Current(), second.get());
  second.reset();
  EXPECT_FALSE(engine::World::HasCurrent());
}

TEST(WorldLifetime, AWorldEndingBehindANewerOneIsCurrentForItsOwnTeardown) {
  engine::World* seen = nullptr;
  auto older = std::make_unique<engine::World>();
  older->CreateObject("Witness").AddComponent<WorldWitness>().seen = &seen;
  engine::World newer;
  engine::World* const olderWorld = older.get();
  older.reset();
  EXPECT_EQ(seen, olderWorld);
  EXPECT_EQ(&engine::World::Current(), &newer);
}

TEST(DeadReference, UsingOneThrowsAndNamesItsTypeAndWhyItIsNull) {
  engine::World world;
  enginetest::Mover& mover = world.CreateObject("Walker").AddComponent<enginetest::Mover>();
  engine::Ref<enginetest::Mover> ref = mover;
  EXPECT_EQ(ref->steps, 0);
  world.Destroy(mover.gameObject());
  world.Step(0.02f);
  ASSERT_FALSE(ref);

  const std::string arrow = LogicErrorOf([&] { (void)ref->steps; });
  EXPECT_NE(arrow.find("Mover"), std::string::npos) << arrow;
  EXPECT_NE(arrow.find("destroyed"), std::string::npos) << arrow;
  const std::string star = LogicErrorOf([&] { (void)(*ref).steps; });
  EXPECT_EQ(star, arrow);

  const engine::Ref<engine::GameObject> empty;
  const std::string never = LogicErrorOf([&] { (void)empty->name; });
  EXPECT_NE(never.find("GameObject"), std::string::npos) << never;
  EXPECT_NE(never.find("empty"), std::string::npos) << never;
}

}  // namespace
