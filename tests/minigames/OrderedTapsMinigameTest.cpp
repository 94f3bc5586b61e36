// Ordered-tap games played by tapping the screen: any order with a trap, one by one, and a fixed
// order settled by an end button with a button that must be left alone.
#include "src/minigames/OrderedTapsMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Loads the ordered-tap templates, plays them with taps or number keys, and reads the outcome from
// the game's flags, the buttons' visibility and the log. RivetRow takes its rivets in any order,
// SurveyStakes shows one stake at a time, and DeckInspection fails at once on a bolt out of order
// but otherwise waits for its end button. Most tests start a game with Begin; those about the
// start delay call ActivateGame and StartMinigame themselves and step the clock.
class TapGame : public MinigameFixture {
 protected:
  // An object that does not exist counts as not shown.
  [[nodiscard]] bool Shown(const std::string& path) {
    auto* object = world.FindObject(path);
    return object && object->ActiveInHierarchy();
  }
};

std::string Rivet(int n) { return "/RivetRow/Canvas/Stage/Rivet" + std::to_string(n); }
std::string Stake(int n) { return "/SurveyStakes/Canvas/Stage/Stake" + std::to_string(n); }
std::string Bolt(int n) { return "/DeckInspection/Canvas/Stage/Bolt" + std::to_string(n); }
const std::string kTrap = "/RivetRow/Canvas/Stage/CrackedRivet";
const std::string kWetPatch = "/DeckInspection/Canvas/Stage/WetPatch";
const std::string kDone = "/DeckInspection/Canvas/Stage/DoneButton";

TEST_F(TapGame, ButtonsAppearWhenTheDelayEnds) {
  auto& m = Load<OrderedTapsMinigame>("RivetRow");
  Step(2 * kFrame);
  EXPECT_FALSE(Shown(Rivet(1))) << "buttons start hidden";
  m.ActivateGame();
  m.StartMinigame();
  // Stops just short of the delay's end. With a delay of 1 s this is 0.9 s, and the 0.2 s below
  // reach 1.1 s; the last tenth has to be shorter than 0.2 s, so the delay must stay under 2 s.
  Step(m.delayToStartTimer * 0.9f);
  EXPECT_FALSE(Shown(Rivet(1)));
  Step(0.2f);
  EXPECT_TRUE(log.Contains("Showing buttons"));
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Shown(Rivet(n)));
  EXPECT_TRUE(Shown(kTrap));
}

TEST_F(TapGame, AnyOrderWinsWhenEveryRivetIsDriven) {
  auto& m = Load<OrderedTapsMinigame>("RivetRow");
  Begin(m);
  // Five of the six rivets in a mixed order; the third is held back so that the win can be tied to
  // the last tap.
  for (int n : {4, 1, 6, 2, 5}) {
    Tap(Rivet(n));
    EXPECT_FALSE(Shown(Rivet(n))) << "a tapped button goes";
    EXPECT_FALSE(m.gameOver);
  }
  Tap(Rivet(3));
  EXPECT_TRUE(m.success);
  EXPECT_TRUE(log.Contains("Won game with: COMPLETED"));
}

TEST_F(TapGame, TrapFailsAtOnceAndHidesEveryButton) {
  auto& m = Load<OrderedTapsMinigame>("RivetRow");
  Begin(m);
  Tap(Rivet(1));
  Tap(kTrap);
  EXPECT_TRUE(log.Contains("Hit Fail Button"));
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
  EXPECT_FALSE(m.success);
  // Starts at 2 because rivet 1 was already hidden by its own tap.
  for (int n = 2; n <= 6; ++n) EXPECT_FALSE(Shown(Rivet(n)));
}

TEST_F(TapGame, NumberKeysTapTheButtons) {
  auto& m = Load<OrderedTapsMinigame>("DeckInspection");
  Begin(m);
  // Each bolt's key is the number drawn on it; Return is OK.
  for (const char* key : {"1", "2", "3", "4", "Return"}) {
    KeyDown(key);
    KeyUp(key);
  }
  EXPECT_TRUE(m.success);
}

TEST_F(TapGame, OneByOneShowsEachStakeAfterTheLast) {
  auto& m = Load<OrderedTapsMinigame>("SurveyStakes");
  Begin(m);
  for (int n = 1; n <= 5; ++n) {
    // With n = 3 only stake 3 may show, so both the tapped stakes and those still to come must be
    // hidden.
    for (int other = 1; other <= 5; ++other) EXPECT_EQ(Shown(Stake(other)), other == n) << "stake " << other;
    EXPECT_FALSE(m.gameOver);
    Tap(Stake(n));
  }
  EXPECT_TRUE(m.success);
}

TEST_F(TapGame, TheNumberOfEachStakesSpotTapsItOnShow) {
  auto& m = Load<OrderedTapsMinigame>("SurveyStakes");
  Begin(m);
  // The spots are numbered left to right; the stakes come up in another order.
  for (const char* key : {"2", "4", "1", "5", "3"}) {
    KeyDown(key);
    KeyUp(key);
  }
  EXPECT_TRUE(m.success);
}

TEST_F(TapGame, FixedOrderFailsOnASkippedBolt) {
  auto& m = Load<OrderedTapsMinigame>("DeckInspection");
  Begin(m);
  Tap(Bolt(1));
  Tap(Bolt(3));
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
  // The list counts from 0, so index 2 is Bolt3.
  EXPECT_TRUE(m.buttons[2]->hit) << "the wrong button stays hit";
  Tap(kDone);
  // The searched words are part of both the win and the fail message, so a count of 1 means the
  // end button added no second result.
  EXPECT_EQ(log.Count("game with: "), 1);
}

struct EndButtonCase {
  const char* name;
  // Bolt numbers from 1, in the order they are tapped; an empty list goes straight to the end
  // button.
  std::vector<int> bolts;
  bool tapPatch;
  bool won;
};

void PrintTo(const EndButtonCase& c, std::ostream* out) { *out << c.name; }

class EndButton : public TapGame, public ::testing::WithParamInterface<EndButtonCase> {};

TEST_P(EndButton, SettlesTheResult) {
  auto& m = Load<OrderedTapsMinigame>("DeckInspection");
  Begin(m);
  const auto& c = GetParam();
  if (c.tapPatch) Tap(kWetPatch);
  for (int n : c.bolts) Tap(Bolt(n));
  // This holds after the wet patch too: unlike the cracked rivet, it costs the game only once the
  // end button is tapped.
  EXPECT_FALSE(m.gameOver) << "nothing is judged before the end button";
  Tap(kDone);
  EXPECT_TRUE(m.gameOver);
  EXPECT_EQ(m.success, c.won);
  EXPECT_EQ(log.Count(c.won ? "Won game with: COMPLETED" : "Failed game with: WRONG_BUTTON"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndButton,
                         ::testing::Values(EndButtonCase{"AllInOrder", {1, 2, 3, 4}, false, true},
                                           EndButtonCase{"OneMissing", {1, 2, 3}, false, false},
                                           EndButtonCase{"NothingTapped", {}, false, false},
                                           EndButtonCase{"SteppedOnWetConcrete", {1, 2, 3, 4}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapGame, EndButtonIsRefusedDuringTheStartDelay) {
  auto& m = Load<OrderedTapsMinigame>("DeckInspection");
  Step(2 * kFrame);
  m.ActivateGame();
  m.StartMinigame();
  Step(2 * kFrame);
  Tap(kDone);
  EXPECT_FALSE(m.gameOver);
}

TEST_F(TapGame, ResetClearsTheHitsAndHidesTheButtons) {
  auto& m = Load<OrderedTapsMinigame>("RivetRow");
  Begin(m);
  Tap(Rivet(1));
  Tap(Rivet(2));
  m.ResetGame();
  for (auto& b : m.buttons) {
    EXPECT_FALSE(b->hit);
    // Reads the button's own flag, so a hidden parent alone would not satisfy the check.
    EXPECT_FALSE(b->gameObject().activeSelf());
  }
  EXPECT_FALSE(m.allButtonsHit());
}

}  // namespace
