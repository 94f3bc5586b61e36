#pragma once
// The job pop-up of the end scene: icon, people, texts, stars and a headline by stars.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class TweenPosition;
}  // namespace engine

/// Slides in over the end scene with one job's details and slides out again.
class EndingPopUp : public engine::Component {
 public:
  int starNumber = 0;
  /// By star count; each is translated through the game's string tables.
  std::vector<std::string> headlines = {"?!?", "Ok!", "Pretty Good!", "Great Job!"};
  std::vector<engine::Ref<engine::Image>> starImages;
  std::vector<engine::Ref<engine::Image>> headLocations;
  std::vector<std::string> heads;
  std::vector<std::string> texts;
  std::vector<engine::Ref<engine::Text>> textFields;
  engine::Ref<engine::Text> headLineText;
  engine::Ref<engine::TweenPosition> panelTweenShow;
  std::vector<engine::Ref<engine::GameObject>> scoreObjects;
  engine::Ref<engine::Image> iconImage;
  std::string iconSprite;
  std::vector<engine::Ref<engine::GameObject>> buttons;
  engine::Ref<engine::GameObject> closeBackground;
  float topY = 1350;
  float botY = -1530;

  void Show();
  void Hide();
  void SetStarNum(int num) { starNumber = num; }
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();

 private:
  void SetUp();
  void SetButtonsActive(bool active) const;
  void ForEachIcon(bool grow) const;

  engine::Vector2 from1{};
  engine::Vector2 from2{};
};
ENGINE_REFLECTED(EndingPopUp);
