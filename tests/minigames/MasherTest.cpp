// Pressing keys on a beat without looking loses the tap games that one key could once win, while
// the bot that waits for each target still wins them.
#include <cmath>
#include <functional>
#include <vector>

#include "src/autoplay/Finger.h"
#include "src/autoplay/MinigameBot.h"
#include "src/game/GameManager.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

/// A player who presses the same keys every `beat` seconds, whatever is on screen.
struct Masher {
  const char* name;
  std::vector<const char*> keys;
};

struct MashCase {
  std::string minigame;
  Masher masher;
  bool atFloor;
};

void PrintTo(const MashCase& c, std::ostream* out) {
  *out << c.minigame << " mashed with " << c.masher.name << (c.atFloor ? " at the floor" : " at D = 1");
}

std::vector<MashCase> Cases() {
  const Masher space{"Space", {"Space"}};
  const Masher everyKey{"every key", {"Space", "1", "2", "3", "4", "5", "6", "7"}};
  std::vector<MashCase> cases;
  for (const char* name : {"SurveyStakes", "PlanDrawing", "RebarTying", "RebarSolo", "LinePaintingGame"})
    for (const Masher& m : {space, everyKey})
      for (bool atFloor : {false, true}) cases.push_back({name, m, atFloor});
  return cases;
}

class Mashing : public MinigameFixture, public ::testing::WithParamInterface<MashCase> {
 protected:
  static constexpr float kBeat = 0.35f;
  static constexpr float kHold = 0.1f;  // how long a quick finger keeps a key down

  Mashing() {
    // The manager gives D and takes the result; the minigame is gone before it would score it.
    manager = &world.CreateObject("Manager").AddComponent<GameManager>();
    manager->currentDifficultyLevel = GetParam().atFloor ? DifficultyFloor() : 1;
  }

  /// Starts `m` and steps it with `act` called before every frame until it reports a result; the
  /// countdown is a plain limit here.
  void PlayUntilResult(MiniGameBase& m, const std::function<void(float)>& act) {
    Step(2 * kFrame);
    m.ActivateGame();
    m.StartMinigame();
    const float limit = std::max(manager->currentDifficultyLevel * m.baseTimeLimit, m.minTimeLimit);
    for (float t = 0; t < 20 && !m.resultReported(); t += kFrame) {
      act(t);
      world.Step(kFrame);
      if (t > m.delayToStartTimer + limit && !m.resultReported()) m.TellMeTimeIsUp();
    }
    ASSERT_TRUE(m.resultReported());
  }

  /// Presses the masher's keys on every beat from `phase` on and lets go `kHold` later.
  void Mash(const Masher& masher, float phase, float t) {
    const float into = std::fmod(t + kBeat - phase, kBeat);
    const bool down = into < kFrame / 2 || kBeat - into < kFrame / 2;
    const bool up = std::abs(into - kHold) < kFrame / 2;
    for (const char* key : masher.keys) {
      if (down) input().InjectKey(engine::KeyFromName(key), true);
      if (up) input().InjectKey(engine::KeyFromName(key), false);
    }
  }

  void Finish(MiniGameBase& m) {
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }

  GameManager* manager;
};

TEST_P(Mashing, TheMasherLosesAndTheBotStillWins) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random().Seed(seed);
    const float phase = static_cast<float>(seed) * 0.067f;
    auto& mashed = Load<MiniGameBase>(GetParam().minigame);
    PlayUntilResult(mashed, [&](float t) { Mash(GetParam().masher, phase, t); });
    EXPECT_FALSE(mashed.success) << "seed " << seed << ": pressing on a beat without looking won";
    Finish(mashed);

    auto& played = Load<MiniGameBase>(GetParam().minigame);
    engine::RandomGenerator random(seed);
    autoplay::Finger finger(input());
    const auto bot = autoplay::MinigameBot::For(played, random, 1, finger);
    ASSERT_NE(bot, nullptr);
    PlayUntilResult(played, [&](float) { bot->Act(kFrame); });
    EXPECT_TRUE(played.success) << "seed " << seed << ": the bot's right play lost";
    Finish(played);
  }
}

INSTANTIATE_TEST_SUITE_P(TapGames, Mashing, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return info.param.minigame + (info.param.masher.keys.size() == 1 ? "_Space" : "_EveryKey") +
         (info.param.atFloor ? "_AtFloor" : "_AtStart");
});

}  // namespace
