// How often each drawn variant of a minigame comes up over many plays with a fixed seed: every
// variant about equally often, within generous bounds, so that one never drawn fails.
#include <functional>
#include <map>
#include <string>

#include "src/game/GameManager.h"
#include "src/minigames/BarrelPlacingGame.h"
#include "src/minigames/RebarSolo.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

struct VariantCase {
  const char* name;
  const char* minigame;
  /// The variant a started play drew.
  std::function<std::string(MiniGameBase&)> variant;
  int variants;
};

void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.name; }

class MinigameDraws : public MinigameFixture, public ::testing::WithParamInterface<VariantCase> {
 protected:
  MinigameDraws() { world.CreateObject("Manager").AddComponent<GameManager>(); }
};

TEST_P(MinigameDraws, EveryVariantComesUpAboutEquallyOften) {
  const VariantCase& c = GetParam();
  constexpr int kPlaysPerVariant = 30;
  std::map<std::string, int> seen;
  for (int play = 0; play < kPlaysPerVariant * c.variants; ++play) {
    auto& m = Load(c.minigame);
    Begin(m);
    ++seen[c.variant(m)];
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), c.variants);
  for (const auto& [variant, count] : seen) {
    EXPECT_GE(count, kPlaysPerVariant * 4 / 10) << variant;
    EXPECT_LE(count, kPlaysPerVariant * 18 / 10) << variant;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, MinigameDraws,
    ::testing::Values(VariantCase{"BarrelPlans", "BarrelPlacingGame",
                                  [](MiniGameBase& m) { return std::to_string(dynamic_cast<BarrelPlacingGame&>(m).currentPlan()); },
                                  3},
                      VariantCase{"RebarTies", "RebarSolo",
                                  [](MiniGameBase& m) { return std::to_string(dynamic_cast<RebarSolo&>(m).animTime()); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
