#pragma once
// Plays an ordered-tap game: taps its buttons one after another at a human pace, in the order the
// plan calls for, and the end button when there is one.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/autoplay/MinigameBot.h"
#include "src/minigames/OrderedTapsMinigame.h"

namespace autoplay {

class TapBot : public MinigameBot {
 public:
  TapBot(OrderedTapsMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill);

 protected:
  void Prepare(bool meanToWin) override;
  void Play(float deltaTime) override;
  [[nodiscard]] MiniGameBase& minigame() const override { return minigame_; }

 private:
  /// The minigame's end button: the button whose click calls "EndButton_OnTap".
  [[nodiscard]] engine::GameObject* FindEndButton() const;
  /// A random count of the required buttons, short of all of them.
  [[nodiscard]] std::size_t SomeButDrawn(std::size_t count);

  OrderedTapsMinigame& minigame_;
  std::vector<engine::Ref<engine::GameObject>> taps_;  // what to tap, in order
  std::size_t next_ = 0;
  float wait_ = 0;
};

}  // namespace autoplay
