// Stalls and the summary's sentences, on small runs written by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "src/autoplay/report/Stalls.h"
#include "src/autoplay/report/Summary.h"

namespace {

using autoplay::MinigameRecord;
using autoplay::RunRecord;

/// A run from "F+ P- R+": job letter (B F P R T) and won (+) or lost (-); a win adds a star up to three.
RunRecord RunOf(const std::string& plays) {
  RunRecord run;
  run.run = 1;
  // Levels per job, indexed in the order of the letters B F P R T.
  std::array<int, 5> stars{};
  std::istringstream in(plays);
  for (std::string play; in >> play;) {
    MinigameRecord m;
    m.name = "Game";
    // The letter's position, 0 to 4, is cast straight to Jobs, so the enum's order has to agree
    // with the string, and other letters are not allowed.
    m.job = static_cast<Jobs>(std::string("BFPRT").find(play[0]));
    m.won = play[1] == '+';
    auto& level = stars[static_cast<std::size_t>(m.job)];
    if (m.won && level < 3) ++level;
    // Stored after the win is added, so a minigame's levels include its own result: "F+ F+ F+ F+"
    // records 1, 2, 3, 3 for F.
    m.starLevels = stars;
    run.minigames.push_back(m);
  }
  return run;
}

struct StallCase {
  const char* name;
  const char* plays;
  // Positions count from 1. Wasted can be smaller than the length of the stretch.
  std::vector<std::array<int, 3>> stalls;  // first, last, wasted
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }

class StallsOf : public ::testing::TestWithParam<StallCase> {};

TEST_P(StallsOf, FindsTheStretchesOfWastedWins) {
  std::vector<std::array<int, 3>> found;
  for (const auto& s : autoplay::report::StallsOf(RunOf(GetParam().plays))) found.push_back({s.first, s.last, s.wasted});
  EXPECT_EQ(found, GetParam().stalls) << GetParam().plays;
}

// Three wins fill a job, so in the first case wins 4 to 6 are wasted. In the fourth, plays 4, 7
// and 8 are wasted while the loss and the R win between them neither count nor end the stretch: 4
// to 8 with 3 wasted.
INSTANTIATE_TEST_SUITE_P(
    Runs, StallsOf,
    ::testing::Values(StallCase{"ThreeWinsOnAFullJob", "F+ F+ F+ F+ F+ F+", {{4, 6, 3}}},
                      StallCase{"TwoAreNoStall", "F+ F+ F+ F+ F+", {}},
                      StallCase{"AWinOnANeededJobEndsTheStretch", "F+ F+ F+ F+ F+ P+ F+", {}},
                      StallCase{"LossesAndRoadWinsLeaveItRunning", "F+ F+ F+ F+ P- R+ F+ F+", {{4, 8, 3}}},
                      StallCase{"AFullRoadWastesWinsToo", "R+ R+ R+ R+ R+ R+", {{4, 6, 3}}},
                      StallCase{"TwoStallsInOneRun", "F+ F+ F+ F+ F+ F+ P+ F+ F+ F+", {{4, 6, 3}, {8, 10, 3}}},
                      StallCase{"NothingIsNeededOnceTheBridgeJobsAreFull",
                                "B+ B+ B+ F+ F+ F+ P+ P+ P+ T+ T+ T+ F+ F+ F+", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stalls, NameTheJobsStillNeeded) {
  // B and F are full after six plays and the last three wins are wasted. P and T are still at zero
  // and get named; R is at zero too but is not listed.
  const auto stalls = autoplay::report::StallsOf(RunOf("B+ B+ B+ F+ F+ F+ F+ F+ F+"));
  ASSERT_EQ(stalls.size(), 1u);
  EXPECT_EQ(stalls[0].neededJobs, "Pipe Truss");
}

MinigameRecord Played(const char* name, bool won, double difficulty) {
  MinigameRecord m;
  m.name = name;
  m.won = won;
  // Losses share one type, which the summary words as "late".
  m.resultType = won ? "COMPLETED" : "WRONG_TIME_LATE";
  m.difficulty = difficulty;
  return m;
}

TEST(Summary, SaysHowOftenAndHowFastBridgesAreBuiltAndWhatIsHardest) {
  autoplay::report::Batch batch{0.9, {}};
  // The runs of 10 and 20 build a bridge and give the median of 15. The run of 7 does not: it
  // lowers the share to 2 of 3, which rounds to 67 %, and stays out of the median.
  for (const int length : {10, 20, 7}) {
    RunRecord run;
    run.minigames.assign(static_cast<std::size_t>(length), Played("Easy", true, 1));
    run.bridgesCompleted = length == 7 ? 0 : 1;
    batch.runs.push_back(run);
  }
  // A lower number is harder. At 0.5, Tight wins 1 of 2 and Easy 2 of 3, so Tight is named; Easy's
  // many wins at difficulty 1 must not count here.
  batch.runs[2].minigames.push_back(Played("Tight", true, 0.5));
  batch.runs[2].minigames.push_back(Played("Tight", false, 0.5));
  batch.runs[2].minigames.push_back(Played("Easy", false, 0.5));
  batch.runs[2].minigames.push_back(Played("Easy", true, 0.5));
  batch.runs[2].minigames.push_back(Played("Easy", true, 0.5));
  const std::string summary = autoplay::report::Summary(batch);
  EXPECT_NE(summary.find("At skill 0.9, 67 % (2 of 3) of runs build a bridge, in a median of 15 minigames"),
            std::string::npos) << summary;
  EXPECT_NE(summary.find("at difficulty 0.5, the hardest reached, Tight is won least often: 50 % (1 of 2)"),
            std::string::npos) << summary;
  EXPECT_NE(summary.find("The most common way to lose is late: 100 % (2 of 2) of losses."), std::string::npos) << summary;
}

}  // namespace
