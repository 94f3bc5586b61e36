/*
 * Slides a panel between an off-screen height and the centre, and ties the life of its picture to
 * those slides. PrepareShow can load and decode the picture early. Show then takes that picture
 * over or drops it for another, and Hide schedules ReleasePicture for when the slide out has
 * ended. The paths in shownPicture_ and preparedPicture_ record what is held, and the counter
 * shows_ tells a late release whether the panel has been shown again.
 */
#include "src/game/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/ui/RawImage.h"
#include "src/game/ImageRandomizer.h"
#include "src/tasks/Task.h"

void GamePanel::Awake() {
  tweenPos = gameObject().GetComponent<engine::TweenPosition>();
  tweenRot = gameObject().GetComponent<engine::TweenRotation>();
  if (!tweenPos) engine::Log::Error("GamePanel " + gameObject().Path() + " has no TweenPosition to slide with");
}

// The setting defaults to 0, so a menu panel gets the plain background until CompletedABridge is
// stored as 1; other panels keep their own imagePath.
std::string GamePanel::NextPicture() const {
  if (!menuPanel) return imagePath;
  return engine::Settings().GetInt("CompletedABridge", 0) == 1 ? "Images/Background_MainMenu_Bridge"
                                                                : "Images/Background_MainMenu";
}

void GamePanel::PrepareShow() {
  if (randomizer || !image) return;
  const std::string picture = NextPicture();
  if (picture.empty() || picture == shownPicture_ || picture == preparedPicture_) return;
  DropPreparedPicture();
  prepared_ = engine::LoadTexture(world(), picture);
  engine::DecodeAhead(world(), *prepared_);
  preparedPicture_ = picture;
}

void GamePanel::DropPreparedPicture() {
  if (preparedPicture_.empty()) return;
  // A path that is also on screen stays loaded here, since ReleasePicture frees it later.
  if (preparedPicture_ != shownPicture_) world().Service<engine::Resources>().Release(preparedPicture_);
  preparedPicture_.clear();
  prepared_.reset();
}

void GamePanel::Show() {
  imagePath = NextPicture();
  if (randomizer) imagePath = randomizer->PickRandomImage();
  // Outdates any release still pending from an earlier Hide.
  ++shows_;
  if (preparedPicture_ != imagePath) DropPreparedPicture();
  preparedPicture_.clear();  // taken up: the hide's release frees it
  prepared_.reset();
  if (!imagePath.empty() && image) {
    image->SetTexture(engine::LoadTexture(world(), imagePath));
    image->SetEnabled(true);
    shownPicture_ = imagePath;
  }
  transform().localRotation = engine::Quaternion::Identity();
  SlideIn(topPos_Y);
}

void GamePanel::Hide() {
  // Set before the tween check, so shown() is right even on a panel that cannot slide.
  shown_ = false;
  if (!tweenPos) return;
  tweenPos->from = {0, 0, 0};
  tweenPos->to = {0, static_cast<float>(bottomPos_Y), 0};
  engine::UITweenerExtensions::PlayForward_FromBeginning(*tweenPos);
  if (tweenRot) engine::UITweenerExtensions::PlayForward_FromBeginning(*tweenRot);
  if (imagePath.empty()) return;
  engine::Ref<GamePanel> self(this);
  const std::uint64_t showing = shows_;
  // Waiting for the slide's duration keeps the picture visible until the panel is out; self is
  // tested because the panel may be gone by then.
  Task::DeferredCall(tweenPos->duration, [self, showing] {
    if (self) self->ReleasePicture(showing);
  });
}

void GamePanel::ReleasePicture(std::uint64_t showing) {
  // For example, a Hide captures 1, a new Show raises shows_ to 2, and the late call then leaves
  // the picture alone.
  if (showing != shows_ || shownPicture_.empty()) return;  // shown again since: keep the new picture
  if (image) {
    image->SetTexture(nullptr);
    image->SetEnabled(false);  // an empty raw image would draw a blank rectangle
  }
  world().Service<engine::Resources>().Release(shownPicture_);
  shownPicture_.clear();
}

void GamePanel::TopToShow() { SlideIn(topPos_Y); }

void GamePanel::BotToShow() { SlideIn(bottomPos_Y); }

// With the default topPos_Y, the panel moves from y = 900 to 0.
void GamePanel::SlideIn(int fromY) {
  shown_ = true;
  if (!tweenPos) return;
  tweenPos->from = {0, static_cast<float>(fromY), 0};
  tweenPos->to = {0, 0, 0};
  engine::UITweenerExtensions::PlayForward_FromBeginning(*tweenPos);
}

ENGINE_COMPONENT(GamePanel) {
  type.Field("image", &GamePanel::image)
      .Field("topPos_Y", &GamePanel::topPos_Y)
      .Field("bottomPos_Y", &GamePanel::bottomPos_Y)
      .Field("randomizer", &GamePanel::randomizer)
      .Field("imagePath", &GamePanel::imagePath)
      .Field("menuPanel", &GamePanel::menuPanel);
  type.Method("Show", &GamePanel::Show)
      .Method("Hide", &GamePanel::Hide)
      .Method("TopToShow", &GamePanel::TopToShow)
      .Method("BotToShow", &GamePanel::BotToShow);
}
