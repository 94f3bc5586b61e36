// The autoplay bot: it wins each minigame when it means to and fails the way it planned otherwise,
// acting only through injected touches and keys; whole runs repeat exactly for a seed.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "src/autoplay/Autoplay.h"
#include "src/autoplay/MinigameBot.h"
#include "src/game/GameManager.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

/// A template and the difficulty D it is played at.
struct BotCase {
  std::string minigame;
  bool atFloor;
};

void PrintTo(const BotCase& c, std::ostream* out) { *out << c.minigame << (c.atFloor ? " at the floor" : " at D = 1"); }

// Two cases per template, taken from the full list of names, so a new template is covered without
// a change here.
std::vector<BotCase> EveryTemplateAtBothEnds() {
  std::vector<BotCase> cases;
  for (const auto& name : AllTemplateNames()) {
    cases.push_back({name, false});
    cases.push_back({name, true});
  }
  return cases;
}

class BotPlays : public MinigameFixture, public ::testing::WithParamInterface<BotCase> {
 protected:
  BotPlays() {
    // The manager only gives D here; each minigame is gone before it would score the result.
    manager = &world.CreateObject("Manager").AddComponent<GameManager>();
    // PlayWithBot reads D back from the manager for its time limit, so both use the same value.
    manager->currentDifficultyLevel = GetParam().atFloor ? DifficultyFloor() : 1;
  }
  std::string Dump() {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
  }
  /// Plays the minigame with a bot of `skill` until a result; returns the bot's plan.
  autoplay::Plan PlayWithBot(MiniGameBase& m, float skill, std::uint64_t seed) {
    // This generator drives only the bot's choices, so a seed named in a failure message
    // reproduces its plan.
    engine::RandomGenerator random(seed);
    autoplay::Finger finger(input());
    auto bot = autoplay::MinigameBot::For(m, random, skill, finger);
    EXPECT_NE(bot, nullptr);
    Step(2 * kFrame);
    m.ActivateGame();
    m.StartMinigame();
    // The manager's countdown, here a plain limit.
    const float limit = std::max(manager->currentDifficultyLevel * m.baseTimeLimit, m.minTimeLimit);
    // A minigame that never reports a result ends the loop after 20 seconds and fails the check
    // below instead of hanging the test.
    for (float t = 0; t < 20 && !m.resultReported(); t += kFrame) {
      // The bot acts before the world steps, so its touches and keys are in place for that frame.
      bot->Act(kFrame);
      world.Step(kFrame);
      // With D at 0.5, a base limit of 4 s, a minimum of 3 s and a start delay of 1 s, the limit
      // is max(2, 3) = 3 and time is up after 4 s. The result is checked again because the step
      // just made may have reported one.
      if (t > m.delayToStartTimer + limit && !m.resultReported()) m.TellMeTimeIsUp();
    }
    EXPECT_TRUE(m.resultReported());
    return bot->plan();
  }
  [[nodiscard]] std::string Where(std::uint64_t seed) const {
    return GetParam().minigame + " at D = " + std::to_string(manager->currentDifficultyLevel) + ", seed " +
           std::to_string(seed);
  }

  GameManager* manager;
};

TEST_P(BotPlays, WinsWhenItMeansTo) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    log.Clear();
    auto& m = Load<MiniGameBase>(GetParam().minigame);
    EXPECT_EQ(PlayWithBot(m, 1, seed), autoplay::Plan::Win);
    EXPECT_TRUE(m.success) << Where(seed) << "\n" << Dump();
    // The played minigame is destroyed and a frame stepped before the next seed loads another into
    // the same world.
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_P(BotPlays, FailsTheWayItPlanned) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    log.Clear();
    auto& m = Load<MiniGameBase>(GetParam().minigame);
    // At skill 0 the bot is expected to lose every time; the seed decides which way.
    const autoplay::Plan plan = PlayWithBot(m, 0, seed);
    EXPECT_FALSE(m.success) << Where(seed);
    // A plan other than the three named ones is expected to run out of time, so a new way of
    // failing needs its own branch here.
    const char* expected = plan == autoplay::Plan::Early         ? "WRONG_TIME_EARLY"
                           : plan == autoplay::Plan::Late        ? "WRONG_TIME_LATE"
                           : plan == autoplay::Plan::WrongButton ? "WRONG_BUTTON"
                                                                 : "TIMEOUT";
    EXPECT_TRUE(log.Contains(std::string("Failed game with: ") + expected))
        << Where(seed) << " plan " << autoplay::PlanName(plan) << "\n" << Dump();
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

// Test names may hold only letters, digits and underscores, so the suffixes differ from the text
// PrintTo writes.
INSTANTIATE_TEST_SUITE_P(Minigames, BotPlays, ::testing::ValuesIn(EveryTemplateAtBothEnds()),
                         [](const auto& info) { return info.param.minigame + (info.param.atFloor ? "_AtFloor" : "_AtStart"); });

}  // namespace

namespace {

/// Whole runs of the game scene by the bot, as `bridgetrades --headless --autoplay` plays them.
std::string PlayRuns(std::uint64_t seed, float skill, int runs, bool json, int* exitCode = nullptr) {
  // Declared before the world so that it is destroyed after it. Both are new in each call, so
  // nothing carries over between two runs that are compared.
  engine::ScopedTestServices services(seed);
  engine::World world;
  engine::Screen::SetSize(1280, 720);
  engine::LoadSceneFile(world, "Scenes/Game");
  std::ostringstream out;
  const int code = autoplay::RunAutoplay(world, {.runs = runs, .skill = skill, .seed = seed, .json = json}, out);
  if (exitCode) *exitCode = code;
  return out.str();
}

std::vector<nlohmann::json> Runs(const std::string& jsonLines) {
  std::vector<nlohmann::json> runs;
  std::istringstream in(jsonLines);
  // Each line is one run as a complete JSON object; a malformed line throws and fails the test
  // that asked for it.
  for (std::string line; std::getline(in, line);) runs.push_back(nlohmann::json::parse(line));
  return runs;
}

TEST(Autoplay, TheSameSeedGivesTheSameRuns) {
  // Starts at -1, so the 0 expected below can only have come from RunAutoplay.
  int code = -1;
  const std::string first = PlayRuns(11, 0.8f, 3, false, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(PlayRuns(11, 0.8f, 3, false), first);
  // Shows that the seed reaches the draws; without this, output that ignored the seed would pass
  // the comparison above.
  EXPECT_NE(PlayRuns(12, 0.8f, 3, false), first);
  EXPECT_NE(first.find("run 3: "), std::string::npos) << first;
}

TEST(Autoplay, JsonRunsAddUp) {
  const auto runs = Runs(PlayRuns(7, 0.9f, 4, true));
  ASSERT_EQ(runs.size(), 4u);
  for (const auto& run : runs) {
    int lost = 0, total = 0;
    std::map<std::string, int> credited;
    for (const auto& m : run["minigames"]) {
      lost += m["result"] == "lost";
      credited[m["job"]] += 1;
      // The score in each entry is a running total, so the last one assigned is the run's final
      // score.
      total = m["totalScore"];
      EXPECT_NE(m["job"], "None") << "every result is credited to a job";
      // Holds both ways: a planned win must succeed and a planned failure must not win by
      // accident.
      EXPECT_EQ(m["result"] == "won", m["plan"] == "win") << m.dump();
    }
    EXPECT_EQ(run["strikes"], lost);
    EXPECT_EQ(run["totalScore"], total);
    // A job listed in the summary but never credited above reads as 0 from operator[].
    for (const auto& [job, count] : run["creditedJobs"].items()) EXPECT_EQ(count, credited[job]) << job;
    // A run ends in one of two ways: the third strike, or one completed bridge.
    if (run["endReason"] == "game over") EXPECT_EQ(run["strikes"], 3);
    else EXPECT_EQ(run["bridgesCompleted"], 1);
  }
}

TEST(Autoplay, LowSkillRunsEndInGameOver) {
  for (const auto& run : Runs(PlayRuns(7, 0.2f, 5, true))) EXPECT_EQ(run["endReason"], "game over");
}

TEST(Autoplay, HighSkillBuildsBridges) {
  int bridges = 0;
  for (const auto& run : Runs(PlayRuns(7, 0.9f, 6, true))) bridges += run["bridgesCompleted"].get<int>();
  // The seed fixes these six runs, so the sum repeats; one bridge among them is enough.
  EXPECT_GE(bridges, 1);
}

}  // namespace

namespace {

TEST(Autoplay, APerfectBotWinsEveryMinigameOfTheRunAndPlaysThemAll) {
  std::set<std::string> played;
  for (const auto& run : Runs(PlayRuns(4, 1, 12, true)))
    for (const auto& m : run["minigames"]) {
      EXPECT_EQ(m["result"], "won") << m.dump();
      // A set, because a template may come up many times in the twelve runs.
      played.insert(m["name"].get<std::string>());
    }
  const auto all = AllTemplateNames();
  // Compares both ways: a template that never came up fails, and so does a played name that is not
  // in the list.
  EXPECT_EQ(played, std::set<std::string>(all.begin(), all.end())) << "the scene's list holds every template";
}

}  // namespace
