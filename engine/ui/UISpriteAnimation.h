#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

/// Flips the sprite of the UISprite (or Image) on its object through `frames` at framesPerSecond.
class UISpriteAnimation : public Component {
 public:
  std::vector<std::string> frames;
  float framesPerSecond = 30;
  bool loop = true;
  bool playOnStart = true;

  void Play();
  void Pause();
  /// Back to the first frame (shown at once), keeping the playing state.
  void ResetToBeginning();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] int frameIndex() const { return index_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowFrame() const;
  bool playing_ = false;
  int index_ = 0;
  float elapsed_ = 0;
};
ENGINE_REFLECTED(UISpriteAnimation);

}  // namespace engine
