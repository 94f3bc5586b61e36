#pragma once
// Plays a game of rubbing things away (the erase and wipe games): slides the finger from one
// patch still left to the next until none is, or, when it means to fail, stops part way.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/autoplay/MinigameBot.h"

namespace autoplay {

class SweepBot : public MinigameBot {
 public:
  /// `patches` tells which objects are still to be rubbed away, in the order to visit them.
  SweepBot(MiniGameBase& minigame, std::function<std::vector<engine::GameObject*>()> patches,
           engine::RandomGenerator& random, Finger& finger, float skill);

 protected:
  void Prepare(bool meanToWin) override;
  void Play(float deltaTime) override;
  [[nodiscard]] MiniGameBase& minigame() const override { return minigame_; }

 private:
  MiniGameBase& minigame_;
  std::function<std::vector<engine::GameObject*>()> patches_;
  int visitsLeft_ = 0;  // a failing sweep stops after this many patches
  float wait_ = 0;
};

}  // namespace autoplay
