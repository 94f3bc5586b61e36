// The quiz, the plan puzzle, the computer game and the reveal games, played on their templates
// through taps.
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "src/minigames/ImAComputerGame.h"
#include "src/minigames/MathsMinigame.h"
#include "src/minigames/MetalFormingGame.h"
#include "src/minigames/PlansPuzzleGame.h"
#include "src/minigames/RebarTyingGame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Plays the quiz, puzzle, computer and reveal templates by tapping objects at fixed scene paths,
// then compares the game's state with what is on screen. The quiz tests mostly swap in a question
// of their own between loading and starting, so the right answer is known whatever the shuffle
// does. Tests of random deals either repeat the play, destroying the game and stepping a frame
// before the next load, or build a separate world from a chosen seed.
const std::string kAnswers = "/SiteMaths/Canvas/Stage/Answer";

class Quiz : public MinigameFixture {
 protected:
  /// The quiz with `question` as its only one, started.
  MathsMinigame& Play(MathQuestion question) {
    auto& quiz = Load<MathsMinigame>("SiteMaths");
    // The list is replaced before Begin starts the game, so the started game has just this
    // question to pick.
    quiz.questions = {std::move(question)};
    Begin(quiz);
    return quiz;
  }
  static MathQuestion Question(std::string text, std::vector<std::string> answers, bool estimation = false,
                               std::string sprite = "") {
    MathQuestion q{std::move(text), std::move(sprite), {}, estimation};
    // The first answer given is the right one: {"12", "10", "13"} marks 12 as correct and the
    // other two as wrong. Callers must keep that order.
    for (std::size_t i = 0; i < answers.size(); ++i) q.answers.push_back({answers[i], i == 0});
    return q;
  }
};

TEST_F(Quiz, MoreAnswersThanButtonsShowsOneShuffledAnswerPerButton) {
  std::set<std::string> seen;
  for (int play = 0; play < 6; ++play) {
    auto& quiz = Play(Question("7 + 5 = ?", {"12", "10", "13", "11", "14"}));
    std::set<std::string> shown;
    for (const auto& b : quiz.mathButtons) {
      shown.insert(b->textLabel->text);
      // The flag has to travel with its text through the shuffle, so it is compared on each button
      // and not by position.
      EXPECT_EQ(b->isCorrect, b->textLabel->text == "12") << b->textLabel->text;
    }
    EXPECT_EQ(shown.size(), quiz.mathButtons.size()) << "each button shows a different answer";
    // The buttons show the head of the shuffled list, in its order.
    for (std::size_t i = 0; i < quiz.mathButtons.size(); ++i)
      EXPECT_EQ(quiz.mathButtons[i]->textLabel->text, quiz.currentQuestion()->answers[i].text);
    seen.insert(shown.begin(), shown.end());
    engine::Destroy(quiz.gameObject());
    Step(kFrame);
  }
  // One play shows three answers, so a union larger than 3 needs at least two plays with different
  // sets. The right answer is in each set, so only the wrong ones can add to it.
  EXPECT_GT(seen.size(), 3u) << "over several plays the shuffle shows other answers too";
}

TEST_F(Quiz, ARightAnswerIsAlwaysOnAButton) {
  // One right answer among seven: a plain shuffle would leave it off the three buttons most times.
  for (int play = 0; play < 12; ++play) {
    auto& quiz = Play(Question("9 - 4 = ?", {"5", "4", "6", "3", "7", "2", "8"}));
    int right = 0;
    for (const auto& b : quiz.mathButtons) right += b->isCorrect;
    // A plain shuffle would put the right answer on one of three buttons with a chance of 3 in 7,
    // and would pass all twelve plays about 4 times in 100,000.
    EXPECT_EQ(right, 1) << "play " << play;
    engine::Destroy(quiz.gameObject());
    Step(kFrame);
  }
}

// A question's kind and sprite, followed by what the screen must show for them: the text of the
// two lines and whether the picture is visible.
struct Shown {
  const char* name;
  bool estimation;
  const char* sprite;
  const char* equation;
  const char* estimationLine;
  bool picture;
};

class QuizShows : public Quiz, public ::testing::WithParamInterface<Shown> {};

// The estimation flag takes precedence over the sprite: with both set, the text goes to the
// estimation line and no picture shows. A sprite without the flag shows the picture alone and
// leaves both lines empty.
TEST_P(QuizShows, EachKindOfQuestionInItsOwnPlace) {
  const Shown& c = GetParam();
  auto& quiz = Play(Question("How many?", {"3", "4", "5"}, c.estimation, c.sprite));
  EXPECT_EQ(quiz.equationText->text, c.equation);
  EXPECT_EQ(quiz.estimationText->text, c.estimationLine);
  EXPECT_EQ(quiz.estimationImage->gameObject().activeSelf(), c.picture);
  if (c.picture) {
    EXPECT_EQ(quiz.estimationImage->sprite, c.sprite);
  }
}

INSTANTIATE_TEST_SUITE_P(Minigames, QuizShows,
                         ::testing::Values(Shown{"Equation", false, "", "How many?", "", false},
                                           Shown{"Estimation", true, "", "", "How many?", false},
                                           Shown{"EstimationWithAPicture", true, "Minigames/Images/Brush", "", "How many?", false},
                                           Shown{"Picture", false, "Minigames/Images/Brush", "", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quiz, TheQuestionsComeFromTheStringTables) {
  auto& quiz = Load<MathsMinigame>("SiteMaths");
  Begin(quiz);
  // The template's own question may use either line, so the two are joined and tested as one
  // string.
  const std::string shown = quiz.equationText->text + quiz.estimationText->text;
  EXPECT_FALSE(shown.empty());
  // A leftover "${" means that a key reached the screen without being replaced by its translation.
  EXPECT_EQ(shown.find("${"), std::string::npos) << shown;
  for (const auto& b : quiz.mathButtons) EXPECT_EQ(b->textLabel->text.find("${"), std::string::npos) << b->textLabel->text;
}

TEST_F(Quiz, TheFirstAnswerSettlesItAndASecondQuickTapIsIgnored) {
  for (const bool rightFirst : {true, false}) {
    // The log is shared by both passes, so the first pass's result would otherwise be counted in
    // the second.
    log.Clear();
    auto& quiz = Play(Question("2 + 2 = ?", {"4", "5", "6"}));
    std::string right, wrong;
    // Buttons are numbered from 1 in the scene but from 0 in the list. With one right answer among
    // three, wrong is assigned twice and keeps the later button, which is enough for one wrong
    // tap.
    for (std::size_t i = 0; i < quiz.mathButtons.size(); ++i)
      (quiz.mathButtons[i]->isCorrect ? right : wrong) = kAnswers + std::to_string(i + 1);
    Tap(rightFirst ? right : wrong);
    Tap(rightFirst ? wrong : right);
    EXPECT_EQ(quiz.success, rightFirst);
    // The sum covers both outcomes, so a second tap that reported the opposite result would make
    // it 2.
    EXPECT_EQ(log.Count("Won game with: COMPLETED") + log.Count("Failed game with: WRONG_BUTTON"), 1);
    engine::Destroy(quiz.gameObject());
    Step(kFrame);
  }
}

class Puzzle : public MinigameFixture {
 protected:
  PlansPuzzleGame& Start() {
    auto& puzzle = Load<PlansPuzzleGame>("PlanPuzzle");
    Begin(puzzle);
    return puzzle;
  }
  [[nodiscard]] bool Shown(const std::string& name) { return world.FindObject("/PlanPuzzle/Canvas/Stage/" + name)->activeSelf(); }
  void TapPiece(int k) { Tap("/PlanPuzzle/Canvas/Stage/Piece" + std::to_string(k)); }
};

TEST_F(Puzzle, PiecesAreScatteredOverTheTraySlotsAndChainedInListOrder) {
  auto& puzzle = Start();
  std::set<std::pair<int, int>> slots;
  for (int k = 0; k < 4; ++k) {
    const engine::Vector2 c = CentreOf("/PlanPuzzle/Canvas/Stage/Piece" + std::to_string(k));
    // Centres are rounded to whole units so that tiny float differences can't make one slot look
    // like two.
    slots.insert({static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))});
    auto* piece = dynamic_cast<PuzzlePiece*>(puzzle.buttons[static_cast<std::size_t>(k)].Get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->buttonNumber, k);
    // The chain follows the list and not the scattered positions: piece 1 links back to 0 and on
    // to 2, while the two ends have a null link.
    EXPECT_EQ(piece->previousButton.Get(), k == 0 ? nullptr : puzzle.buttons[static_cast<std::size_t>(k - 1)].Get());
    EXPECT_EQ(piece->nextButton.Get(), k == 3 ? nullptr : puzzle.buttons[static_cast<std::size_t>(k + 1)].Get());
  }
  EXPECT_EQ(slots.size(), 4u) << "no two pieces share a slot";
  EXPECT_TRUE(Shown("Hint0"));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Shown("Placed" + std::to_string(k)));
}

TEST_F(Puzzle, EachTapDrawsThePieceInPlaceAndShowsTheNextHint) {
  auto& puzzle = Start();
  TapPiece(0);
  EXPECT_TRUE(Shown("Placed0"));
  EXPECT_TRUE(Shown("Hint1"));
  EXPECT_FALSE(Shown("Hint0"));
  for (int k = 1; k < 4; ++k) TapPiece(k);
  EXPECT_TRUE(puzzle.success);
  EXPECT_TRUE(Shown("Placed3"));
  EXPECT_TRUE(Shown("Hint3")) << "the last piece leaves the hints as they are";
}

TEST_F(Puzzle, APieceTappedOutOfChainOrderFails) {
  auto& puzzle = Start();
  TapPiece(0);
  // After piece 0 the chain expects piece 1, so piece 3 is out of turn.
  TapPiece(3);
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
  EXPECT_FALSE(puzzle.success);
  EXPECT_TRUE(Shown("Placed3")) << "the piece is drawn on every tap that reaches the puzzle";
  EXPECT_TRUE(Shown("Hint1")) << "piece 3 leaves the hints unchanged";
}

/// The keys of a computer game dealt with `seed`: their order and which are on.
std::string DealComputer(std::uint64_t seed) {
  // The services are declared before the world, so they exist when it is built and outlive it when
  // the function returns.
  engine::ScopedTestServices services{seed};
  engine::World world;
  engine::Screen::SetSize(1280, 720);
  auto source = world.Service<engine::Resources>().LoadTemplate("Minigames/SiteComputer");
  auto* game = engine::Instantiate(world, *source).GetComponent<ImAComputerGame>();
  world.Step(1.0f / 60);
  game->ActivateGame();
  game->StartMinigame();
  // Sixty steps of 1/60 s give the game one second to get through its start before the keys are
  // read.
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  std::string dealt;
  // Child order carries the shuffle and the sign carries the on state, so a deal reads like "A+ B-
  // " and two deals can be compared as strings.
  for (const auto& key : world.FindObject("/SiteComputer/Canvas/Stage/Keys")->transform.children())
    dealt += key->name + (key->activeSelf() ? "+ " : "- ");
  return dealt;
}

TEST(ComputerGame, TheShuffleAndTheSwitchOnFollowTheSeed) {
  const std::string first = DealComputer(21);
  EXPECT_EQ(DealComputer(21), first);
  std::set<std::string> deals;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) deals.insert(DealComputer(seed));
  // Two seeds may happen to give the same deal, so the test asks only that the six are not all
  // alike.
  EXPECT_GT(deals.size(), 1u) << first;
}

class Computer : public MinigameFixture {};

TEST_F(Computer, TheLitKeysThenEnterWinAndTheSwitchedOffOnesAreNotNeeded) {
  for (int play = 0; play < 4; ++play) {
    auto& game = Load<ImAComputerGame>("SiteComputer");
    Begin(game);
    // Counts the tapped keys for the failure message only. Keys that are off and the one that
    // fails on submit are passed over.
    int on = 0;
    for (const auto& b : game.buttons)
      if (b->gameObject().activeSelf() && !b->failOnSubmit) {
        Tap(b->gameObject().Path());
        ++on;
      }
    EXPECT_FALSE(game.resultReported()) << "nothing is judged before ENTER";
    Tap("/SiteComputer/Canvas/Stage/Enter");
    EXPECT_TRUE(game.success) << on << " keys were on";
    engine::Destroy(game.gameObject());
    Step(kFrame);
  }
}

TEST_F(Computer, TheStopKeyFailsAtEnter) {
  auto& game = Load<ImAComputerGame>("SiteComputer");
  Begin(game);
  // The stop key is only recorded here; ENTER turns it into a failure.
  Tap("/SiteComputer/Canvas/Stage/Keys/Stop");
  EXPECT_FALSE(game.resultReported());
  Tap("/SiteComputer/Canvas/Stage/Enter");
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
}

// A reveal game with its scene names: a prefix such as "Clamp" and a count of 4 stand for Clamp1
// to Clamp4.
struct Reveal {
  const char* name;
  const char* button;  // stage path prefix of the buttons, numbered from 1
  const char* piece;   // the same for the revealed pieces
  int count;
};

class Reveals : public MinigameFixture, public ::testing::WithParamInterface<Reveal> {};

TEST_P(Reveals, TheFinishedWorkShowsExactlyWhenTheLastTapLands) {
  const Reveal& r = GetParam();
  auto& game = Load<OrderedTapsMinigame>(r.name);
  Begin(game);
  const std::string stage = "/" + std::string(r.name) + "/Canvas/Stage/";
  // Counts the visible pieces, each bool adding 0 or 1, so the check after a tap also catches a
  // piece that shows too early.
  const auto revealed = [&] {
    int n = 0;
    for (int k = 1; k <= r.count; ++k) n += world.FindObject(stage + r.piece + std::to_string(k))->activeSelf();
    return n;
  };
  EXPECT_EQ(revealed(), 0);
  for (int k = 1; k <= r.count; ++k) {
    Tap(stage + r.button + std::to_string(k));
    EXPECT_EQ(revealed(), k);
    EXPECT_EQ(game.success, k == r.count) << "after tap " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Minigames, Reveals,
                         ::testing::Values(Reveal{"MetalForming", "Clamp", "Form", 4},
                                           Reveal{"RebarTying", "Crossing", "Tie", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
