#pragma once
// Plays the maths quiz: reads the answers the buttons show and taps the right one, or a wrong one
// when it means to fail.
#include "engine/core/Object.h"
#include "src/autoplay/MinigameBot.h"
#include "src/minigames/MathsMinigame.h"

namespace autoplay {

class QuizBot : public MinigameBot {
 public:
  QuizBot(MathsMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill);

 protected:
  void Prepare(bool meanToWin) override;
  void Play(float deltaTime) override;
  [[nodiscard]] MiniGameBase& minigame() const override { return minigame_; }

 private:
  MathsMinigame& minigame_;
  engine::Ref<MathButton> choice_;
  float wait_ = 0;  // reading the question
};

}  // namespace autoplay
