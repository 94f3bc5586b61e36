// The rivet row deals its rivets out anew at every start: the cracked one sits somewhere else from
// seed to seed, and the number keys keep naming the places on the plate, not the rivets.
#include <set>

#include "src/game/GameManager.h"
#include "src/minigames/OrderedTapsMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

class RivetRowDeal : public MinigameFixture {
 protected:
  static constexpr int kPlaces = 7;

  RivetRowDeal() { world.CreateObject("Manager").AddComponent<GameManager>(); }

  /// The number of the place the cracked rivet lies on, 0 when none.
  int PlaceOfTheCrackedRivet() {
    const engine::Vector2 cracked = CentreOf("/RivetRow/Canvas/Stage/CrackedRivet");
    for (int k = 1; k <= kPlaces; ++k) {
      const engine::GameObject* place = world.FindObject("/RivetRow/Canvas/Stage/Place" + std::to_string(k));
      EXPECT_NE(place, nullptr) << "the rivet row has no place " << k;
      const auto area = place ? engine::ScreenRectOf(*place) : std::nullopt;
      if (area && area->Contains(cracked)) return k;
    }
    return 0;
  }
};

TEST_F(RivetRowDeal, TheCrackedRivetMovesAndEveryOtherKeyStillDrivesARivet) {
  std::set<int> placesSeen;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::Random().Seed(seed);
    auto& m = Load<OrderedTapsMinigame>("RivetRow");
    Begin(m);
    Step(0.1f);  // the rivets come up with the countdown
    const int cracked = PlaceOfTheCrackedRivet();
    ASSERT_NE(cracked, 0) << "seed " << seed << ": the cracked rivet lies on no place";
    placesSeen.insert(cracked);
    for (int k = 1; k <= kPlaces; ++k) {
      if (k == cracked) continue;
      KeyDown(std::to_string(k));
      KeyUp(std::to_string(k));
    }
    EXPECT_TRUE(m.resultReported() && m.success)
        << "seed " << seed << ": every key but the cracked rivet's place (" << cracked << ") should win";
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
  EXPECT_GE(placesSeen.size(), 4u) << "the cracked rivet keeps to few places across seeds";
}

}  // namespace
