#pragma once
// A full-screen panel that slides in from above and out below, with an optional picture loaded
// while it shows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RawImage;
class Texture;
class TweenPosition;
class TweenRotation;
}  // namespace engine
class ImageRandomizer;

/// The sliding panel of every screen between minigames.
class GamePanel : public engine::Component {
 public:
  engine::Ref<engine::RawImage> image;
  int topPos_Y = 900;
  int bottomPos_Y = -900;
  engine::Ref<ImageRandomizer> randomizer;
  std::string imagePath;
  bool menuPanel = false;

  /// Slides in from the top, loading the panel's picture.
  void Show();
  /// Loads and decodes the picture the next Show will show, so that Show's frame does not; a
  /// random panel's picture is not known ahead and is left alone.
  void PrepareShow();
  /// Releases a picture PrepareShow loaded that no Show took up.
  void DropPreparedPicture();
  /// Slides out to the bottom (turning, with a rotation tween) and releases the picture after.
  void Hide();
  /// Slides in from `topPos_Y`; no picture handling.
  void TopToShow();
  /// Slides in from `bottomPos_Y`; no picture handling.
  void BotToShow();

  /// Whether the panel's last slide brought it in (Show, TopToShow, BotToShow) rather than out.
  [[nodiscard]] bool shown() const { return shown_; }
  /// The picture currently shown, if any (its resource path).
  [[nodiscard]] const std::string& shownPicture() const { return shownPicture_; }

 protected:
  void Awake() override;

 private:
  void SlideIn(int fromY);
  void ReleasePicture(std::uint64_t showing);

  engine::TweenPosition* tweenPos = nullptr;
  engine::TweenRotation* tweenRot = nullptr;
  [[nodiscard]] std::string NextPicture() const;

  std::string shownPicture_;
  std::string preparedPicture_;
  std::shared_ptr<const engine::Texture> prepared_;  // kept from a minigame load's unloading of unused assets
  bool shown_ = false;
  std::uint64_t shows_ = 0;  // a release scheduled by a hide only applies if no show came since
};
ENGINE_REFLECTED(GamePanel);
