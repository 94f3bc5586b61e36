/*
 * Shows one question per play and settles the game on the first accepted answer. Awake shuffles
 * the questions once; each StartMinigame steps to the next, shuffles its answers, makes sure a
 * right one is on show and writes them to the buttons. A tap goes from MathButton::Tapped to the
 * MathButton overload of ButtonHit, which reads the isCorrect flag that SetText stored and does
 * not pass through the base's ordered-tap handling.
 */
#include "src/minigames/MathsMinigame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/localization/Localizer.h"
#include "engine/services/Services.h"
#include "src/minigames/ActionSounds.h"
#include "src/util/ListExtensions.h"

void MathButton::SetText(const std::string& answer, bool correct) {
  if (textLabel) textLabel->text = answer;
  isCorrect = correct;
}

void MathButton::Tapped() {
  if (auto* quiz = gameObject().GetComponentInParent<MathsMinigame>()) {
    // The sound comes before ButtonHit, which ends input for this play and would leave the tap
    // silent.
    if (quiz->AcceptsInput()) PlayActionSound(*quiz);
    quiz->ButtonHit(*this);
  } else engine::Log::Error("MathButton: " + gameObject().Path() + " is not inside a maths quiz");
}

void MathsMinigame::Awake() {
  OrderedTapsMinigame::Awake();
  ListExtensions::Shuffle(questions);
  // Makes the first start land on index 0; until then currentQuestion() gives null.
  currentQuestionIndex_ = -1;
  // The logged number is the question's place after the shuffle, so its text is the surer way to
  // find it.
  for (std::size_t q = 0; q < questions.size(); ++q)
    if (questions[q].answers.size() < mathButtons.size())
      engine::Log::Error(gameObject().Path() + ": question " + std::to_string(q) + " \"" + questions[q].question + "\" has " +
                         std::to_string(questions[q].answers.size()) + " answers for " + std::to_string(mathButtons.size()) +
                         " buttons");
}

void MathsMinigame::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  if (questions.empty()) {
    engine::Log::Error(gameObject().Path() + ": the quiz has no questions");
    return;
  }
  // Three questions come up as 0, 1, 2 and then 0 again.
  currentQuestionIndex_ = (currentQuestionIndex_ + 1) % static_cast<int>(questions.size());
  MathQuestion& question = questions[static_cast<std::size_t>(currentQuestionIndex_)];
  ShowQuestion(question);
  // This reorders the stored answers themselves, so index i names the same answer for the button
  // loop and for currentQuestion(). The check for a right answer must come after the shuffle and
  // before the buttons are filled.
  ListExtensions::Shuffle(question.answers);
  KeepARightAnswerShown(question.answers);
  for (std::size_t i = 0; i < mathButtons.size(); ++i) {
    MathButton* button = mathButtons[i].Get();
    if (!button) continue;
    // A question short of answers leaves its extra buttons blank and wrong.
    if (i < question.answers.size()) button->SetText(Localizer::Translate(question.answers[i].text), question.answers[i].correct);
    else button->SetText("", false);
  }
}

void MathsMinigame::KeepARightAnswerShown(std::vector<MathAnswer>& answers) const {
  // With more answers than buttons the shuffle may leave every right one off the buttons, and the
  // question could not be won: a right one then takes the place of a shown wrong one.
  const std::size_t shown = std::min(mathButtons.size(), answers.size());
  const auto right = [](const MathAnswer& a) { return a.correct; };
  const auto end = answers.begin() + static_cast<std::ptrdiff_t>(shown);
  // With no buttons or no answers shown is 0, and the draw below would have no index to pick.
  if (shown == 0 || std::any_of(answers.begin(), end, right)) return;
  const auto hidden = std::find_if(end, answers.end(), right);
  if (hidden == answers.end()) return;  // a question without a right answer: the template's fault
  // With six answers, four buttons and the only right answer at index 5, that answer trades places
  // with a random one from 0 to 3.
  std::iter_swap(hidden, answers.begin() + engine::Random().Range(0, static_cast<int>(shown)));
}

void MathsMinigame::ShowQuestion(const MathQuestion& question) {
  const auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
  };
  // An estimation question shows as text even if it also has a sprite. Each branch blanks the
  // labels it does not use, since they would otherwise keep the previous question's text.
  const bool picture = !question.isEstimation && !question.sprite.empty();
  if (question.isEstimation) {
    set(estimationText, Localizer::Translate(question.question));
    set(equationText, "");
  } else if (picture) {
    set(estimationText, "");
    set(equationText, "");
    if (estimationImage) estimationImage->sprite = question.sprite;
  } else {
    set(equationText, Localizer::Translate(question.question));
    set(estimationText, "");
  }
  if (estimationImage) estimationImage->gameObject().SetActive(picture);
}

void MathsMinigame::ButtonHit(MathButton& hitMathButton) {
  if (!AcceptsInput()) return;
  // Set before the result is reported, so that a second tap cannot be judged as well.
  dontAllowInteraction = true;
  if (hitMathButton.isCorrect) WinMinigame(SuccessTypes::COMPLETED);
  else FailMinigame(FailTypes::WRONG_BUTTON);
}

ENGINE_RECORD(MathAnswer) { type.Field("text", &MathAnswer::text).Field("correct", &MathAnswer::correct); }

ENGINE_RECORD(MathQuestion) {
  type.Field("question", &MathQuestion::question)
      .Field("sprite", &MathQuestion::sprite)
      .Field("answers", &MathQuestion::answers)
      .Field("isEstimation", &MathQuestion::isEstimation);
}

ENGINE_COMPONENT_DERIVED(MathButton, OrderedButtonBase) {
  type.Field("isCorrect", &MathButton::isCorrect).Field("textLabel", &MathButton::textLabel);
  // The scene's tap wiring refers to the handler by this name.
  type.Method("Tapped", &MathButton::Tapped);
}

ENGINE_COMPONENT_DERIVED(MathsMinigame, OrderedTapsMinigame) {
  type.Field("questions", &MathsMinigame::questions)
      .Field("mathButtons", &MathsMinigame::mathButtons)
      .Field("estimationText", &MathsMinigame::estimationText)
      .Field("equationText", &MathsMinigame::equationText)
      .Field("estimationImage", &MathsMinigame::estimationImage);
}
