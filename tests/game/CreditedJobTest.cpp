// Which job a result is credited to, over many results of a real run with a fixed seed: a job
// named by the minigame, its second job, or a random job that has fewer than three stars, each
// candidate equally likely. Bounds are generous; a job that is never (or always) drawn fails.
#include <array>
#include <string>

#include "tests/game/GameFixture.h"

namespace {

constexpr std::array<Jobs, 5> kJobs = {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Road, Jobs::Truss};

/// The share of results each job may take, as [low, high].
struct Share {
  double low = 0;
  double high = 0;
};

struct CreditCase {
  const char* name;
  Jobs job;
  Jobs job2;
  bool randomJob;
  std::array<bool, 5> threeStars;  // in the order of kJobs; never four of the bridge's jobs
  std::array<Share, 5> shares;     // in the order of kJobs
  int results;
};

void PrintTo(const CreditCase& c, std::ostream* out) { *out << c.name; }

constexpr Share kNever{0, 0};
constexpr Share kAlways{1, 1};
constexpr Share kFifth{0.1, 0.3};
constexpr Share kThird{0.2, 0.47};
constexpr Share kHalf{0.33, 0.67};
constexpr Share kRandomOnly{0.01, 0.15};  // 1/3 × 1/5 on average
constexpr std::array<bool, 5> kNoStars{};

}  // namespace

class CreditedJobs : public GameFixture, public ::testing::WithParamInterface<CreditCase> {
 protected:
  /// Puts every job back to the case's stars, so each result meets the same candidates.
  void PresetStars() {
    for (std::size_t j = 0; j < kJobs.size(); ++j) {
      JobScore& s = score().ScoreOf(kJobs[j]);
      s.rawScore = GetParam().threeStars[j] ? score().threeStarScore : 0;
      s.currentStarLevel = GetParam().threeStars[j] ? 3 : 0;
    }
  }
};

TEST_P(CreditedJobs, EachCandidateIsEquallyLikely) {
  const CreditCase& c = GetParam();
  StartRun();
  std::array<int, 5> credited{};
  for (int result = 0; result < c.results; ++result) {
    PresetStars();
    MiniGameBase* current = minigame();
    current->job = c.job;
    current->job2 = c.job2;
    current->appliesToRandomJob = c.randomJob;
    Win();
    ASSERT_TRUE(WaitForNextMinigame(current)) << result;
    int changed = 0;
    for (std::size_t j = 0; j < kJobs.size(); ++j) {
      const int before = c.threeStars[j] ? score().threeStarScore : 0;
      if (score().ScoreOf(kJobs[j]).rawScore != before) {
        ++credited[j];
        ++changed;
      }
    }
    ASSERT_EQ(changed, 1) << "result " << result << " was credited to " << changed << " jobs";
  }
  for (std::size_t j = 0; j < kJobs.size(); ++j) {
    const double share = static_cast<double>(credited[j]) / c.results;
    EXPECT_GE(share, c.shares[j].low) << engine::WriteValue(kJobs[j]).get<std::string>() << ": " << credited[j];
    EXPECT_LE(share, c.shares[j].high) << engine::WriteValue(kJobs[j]).get<std::string>() << ": " << credited[j];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, CreditedJobs,
    ::testing::Values(
        CreditCase{"OnlyItsJob", Jobs::Foundation, Jobs::None, false, kNoStars, {kNever, kAlways, kNever, kNever, kNever}, 20},
        CreditCase{"OnlyItsSecondJob", Jobs::None, Jobs::Road, false, kNoStars, {kNever, kNever, kNever, kAlways, kNever}, 20},
        CreditCase{"BothJobsHalfEach", Jobs::Truss, Jobs::BridgeRoad, false, kNoStars, {kHalf, kNever, kNever, kNever, kHalf}, 120},
        CreditCase{"RandomJobAnyOfTheFive", Jobs::None, Jobs::None, true, kNoStars, {kFifth, kFifth, kFifth, kFifth, kFifth}, 200},
        CreditCase{"AJobListedTwiceIsTwiceAsLikely",
                   Jobs::Pipe,
                   Jobs::Pipe,
                   true,
                   kNoStars,
                   {kRandomOnly, kRandomOnly, Share{0.67, 0.85}, kRandomOnly, kRandomOnly},
                   200},
        CreditCase{"RandomJobSkipsJobsWithThreeStars",
                   Jobs::None,
                   Jobs::None,
                   true,
                   {false, true, false, true, false},
                   {kThird, kNever, kThird, kNever, kThird},
                   150},
        CreditCase{"RandomJobSkipsTheRoadAndTheTruss",
                   Jobs::None,
                   Jobs::None,
                   true,
                   {false, false, false, true, true},
                   {kThird, kThird, kThird, kNever, kNever},
                   150}),
    [](const auto& info) { return std::string(info.param.name); });
