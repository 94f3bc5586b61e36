#pragma once
// The maths quiz: one question per play, its answers shuffled onto the answer buttons; the first
// accepted answer settles the result.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// One answer choice; `text` may hold string-table tokens ("${key}").
struct MathAnswer {
  std::string text;
  bool correct = false;
};
ENGINE_REFLECTED(MathAnswer);
ENGINE_RECORD_DECLARE(MathAnswer)

/// One question; `question` may hold string-table tokens, `sprite` (a picture path) replaces it.
struct MathQuestion {
  std::string question;
  std::string sprite;
  std::vector<MathAnswer> answers;
  bool isEstimation = false;
};
ENGINE_REFLECTED(MathQuestion);
ENGINE_RECORD_DECLARE(MathQuestion)

/// An answer button.
class MathButton : public OrderedButtonBase {
 public:
  bool isCorrect = false;
  engine::Ref<engine::Text> textLabel;

  /// Shows `answer` and whether it is right.
  void SetText(const std::string& answer, bool correct);
  /// Tap handler for the scene's wiring: hands this answer to its quiz.
  void Tapped();
};
ENGINE_REFLECTED(MathButton);

/// The quiz.
class MathsMinigame : public OrderedTapsMinigame {
 public:
  std::vector<MathQuestion> questions;
  std::vector<engine::Ref<MathButton>> mathButtons;
  engine::Ref<engine::Text> estimationText;
  engine::Ref<engine::Text> equationText;
  engine::Ref<engine::Image> estimationImage;

  /// The ordered-tap start, then the next question and its answers.
  void StartMinigame() override;
  /// An answer: a right one wins, a wrong one fails; later answers are refused.
  void ButtonHit(MathButton& hitMathButton);
  // The ordered-tap handling stays reachable beside the answer overload.
  using OrderedTapsMinigame::ButtonHit;

  [[nodiscard]] const MathQuestion* currentQuestion() const {
    return currentQuestionIndex_ < 0 ? nullptr : &questions[static_cast<std::size_t>(currentQuestionIndex_)];
  }

 protected:
  void Awake() override;

 private:
  void ShowQuestion(const MathQuestion& question);
  void KeepARightAnswerShown(std::vector<MathAnswer>& answers) const;
  int currentQuestionIndex_ = -1;
};
ENGINE_REFLECTED(MathsMinigame);
