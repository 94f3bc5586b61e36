#pragma once
// A job's icon with its stars on the end scene; a tap opens the job pop-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TweenScale;
}
class EndingPopUp;

/// Pops the job icon and its stars in; fills and opens the pop-up when tapped.
class EndScoreDisplayElement : public engine::Component {
 public:
  std::vector<engine::Ref<engine::TweenScale>> starTweens;
  engine::Ref<engine::TweenScale> iconScaleTween;
  engine::Ref<EndingPopUp> pop;
  int starNum = 0;
  std::vector<std::string> faceImages;
  std::vector<std::string> showText;
  std::string iconImage;

  /// Pops the icon in, then `stars` stars from the highest down.
  void Show(int stars);
  void ReShow();
  void Hide();
  void ResetTweens();
  /// Copies this job's stars, icon, people and texts into the pop-up and opens it.
  void ClickForMoreInfo();

 protected:
  void Start() override { ResetTweens(); }
};
ENGINE_REFLECTED(EndScoreDisplayElement);
