// The end scene after a game over, by the five star levels of the run: which bridge pieces stand
// and which stars each job icon shows.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"
#include "tests/game/GameFixture.h"

namespace {

/// Star levels in the order bridge road, pipe, road, foundation, truss.
struct EndCase {
  const char* name;
  std::array<int, 5> levels;
  std::set<std::string> pieces;  // the active children of /EndScene/Bridge besides the backdrop
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

constexpr std::array<Jobs, 5> kOrder = {Jobs::BridgeRoad, Jobs::Pipe, Jobs::Road, Jobs::Foundation, Jobs::Truss};
const std::array<std::string, 5> kIcons = {"BridgeRoad", "Pipe", "Road", "Foundation", "Truss"};

}  // namespace

class EndSceneAfterAGameOver : public GameFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSceneAfterAGameOver, ShowsThePiecesAndStarsOfEachLevel) {
  const EndCase& c = GetParam();
  StartRun();
  for (std::size_t j = 0; j < kOrder.size(); ++j) score().ScoreOf(kOrder[j]).currentStarLevel = c.levels[j];
  ASSERT_TRUE(FailUntilGameOver());
  Run(4);  // every icon and star has popped in

  std::set<std::string> active;
  for (const auto& piece : world().FindObject("/EndScene/Bridge")->transform.children())
    if (piece->activeSelf() && piece->name != "Backdrop") active.insert(piece->name);
  EXPECT_EQ(active, c.pieces);
  for (const engine::LogLine& line : log.Lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;  // no piece asked for at a level that has none

  for (std::size_t j = 0; j < kIcons.size(); ++j) {
    for (int star = 1; star <= 3; ++star) {
      const std::string path = "/EndScene/EndUI/Icons/" + kIcons[j] + "/Star" + std::to_string(star);
      const float scale = world().FindObject(path)->transform.localScale.x;
      if (star <= c.levels[j]) {
        EXPECT_GT(scale, 0.9f) << path << " should show";
      } else {
        EXPECT_LT(scale, 0.1f) << path << " should not show";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, EndSceneAfterAGameOver,
    ::testing::Values(EndCase{"NoStarsAnywhere", {0, 0, 0, 0, 0}, {"Pipe_0", "Road_0"}},
                      EndCase{"OneTwoThree", {1, 2, 3, 1, 2}, {"BridgeRoad_1", "Pipe_2", "Road_3", "Foundation_1", "Truss_2"}},
                      EndCase{"ThreeZeroOne", {3, 0, 1, 2, 1}, {"BridgeRoad_3", "Pipe_0", "Road_1", "Foundation_2", "Truss_1"}},
                      EndCase{"FinishedTrussWithoutABridge", {0, 3, 0, 3, 3}, {"Pipe_3", "Road_0", "Foundation_3", "GoodTruss_0"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

/// The contrast ratio of two colours by their relative luminance (1 to 21).
float Contrast(const engine::Color& a, const engine::Color& b) {
  auto luminance = [](const engine::Color& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float high = std::max(luminance(a), luminance(b)), low = std::min(luminance(a), luminance(b));
  return (high + 0.05f) / (low + 0.05f);
}

}  // namespace

// Both endings' headings stand over the white clouds of the sky: large text needs 3:1.
TEST_F(GameFixture, TheEndingHeadingsReadOverTheWhiteClouds) {
  for (const char* layer : {"FullBridgeButtons", "GameOverButtons"}) {
    const std::string path = std::string("/EndScene/EndUI/") + layer + "/Heading/Text";
    const auto* heading = world().FindObject(path)->GetComponent<engine::Text>();
    EXPECT_GE(Contrast(heading->color, engine::Color::White()), 3.0f) << path;
  }
}

// A job pop-up without stars says so in words in both languages, not with marks that read like a
// string the game failed to find.
TEST_F(GameFixture, TheHeadlineOfAJobWithoutStarsIsWords) {
  for (const char* language : {"en", "es"}) {
    Localizer::SelectLanguage(language);
    const std::string headline = Localizer::Translate("${PopUp/Headline0}");
    EXPECT_TRUE(std::any_of(headline.begin(), headline.end(), [](unsigned char c) { return std::isalpha(c); }))
        << language << ": \"" << headline << "\"";
  }
  Localizer::SelectLanguage("en");
}
