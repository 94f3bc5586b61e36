// A stop of the concrete pour shows on the site: in the green the concrete goes into the form, out
// of it the concrete spills on the ground.
#include "src/game/GameManager.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Stops the concrete pour either inside the green range or right after the start, then reads the
// vertical scale of the Fill and Spill objects. Each case decides both when to stop and which of
// the two must grow from 0 to 1 while the other stays at 0.
struct StopCase {
  const char* name;
  bool inTheGreen;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class PourShows : public MinigameFixture, public ::testing::WithParamInterface<StopCase> {
 protected:
  PourShows() { world.CreateObject("Manager").AddComponent<GameManager>(); }

  [[nodiscard]] float HeightOf(const std::string& part) {
    const engine::GameObject* object = world.FindObject("/ConcretePour/" + part);
    EXPECT_NE(object, nullptr) << part;
    // A missing part gives -1, which matches neither expected height.
    return object ? object->transform.localScale.y : -1;
  }
};

TEST_P(PourShows, TheStopShowsOnTheSite) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  EXPECT_EQ(HeightOf("Fill"), 0) << "the form starts empty";
  EXPECT_EQ(HeightOf("Spill"), 0);
  // The green is centred on the target: a target of 0.7 with a range of 0.2 starts at 0.6, and the
  // stop then waits until the meter passes 0.62.
  const float low = m.meterCorrectTarget - m.meterCorrectnessRange / 2;
  if (GetParam().inTheGreen) StepUntil([&] { return m.meter->value > low + 0.02f; });
  KeyDown("Space");
  ASSERT_TRUE(m.resultReported());
  ASSERT_EQ(m.success, GetParam().inTheGreen);
  Step(1);
  EXPECT_FLOAT_EQ(HeightOf(GetParam().inTheGreen ? "Fill" : "Spill"), 1) << "the stop's outcome shows";
  EXPECT_EQ(HeightOf(GetParam().inTheGreen ? "Spill" : "Fill"), 0) << "the other outcome does not";
}

INSTANTIATE_TEST_SUITE_P(Stops, PourShows,
                         ::testing::Values(StopCase{"InTheGreen", true}, StopCase{"AtOnce", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
