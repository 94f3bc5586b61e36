// Sliding panels and their pictures, on the panels of the game scene.
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/ui/RawImage.h"
#include "src/game/GamePanel.h"
#include "src/tween/TweenSlider.h"
#include "tests/game/GameFixture.h"

namespace {

GamePanel& PanelAt(engine::World& world, const std::string& path) {
  return *world.FindObject(path)->GetComponent<GamePanel>();
}

}  // namespace

TEST_F(GameFixture, TheStartMenuShowsTheBridgePictureOnceABridgeWasCompleted) {
  EXPECT_EQ(manager().startPanel->shownPicture(), "Images/Background_MainMenu");
  // The panel is already up with the plain picture; the setting takes effect when Show picks the
  // picture again.
  engine::Settings().SetInt("CompletedABridge", 1);
  manager().startPanel->Show();
  EXPECT_EQ(manager().startPanel->shownPicture(), "Images/Background_MainMenu_Bridge");
}

TEST_F(GameFixture, APanelShownAgainBeforeItsReleaseKeepsTheNewPicture) {
  GamePanel& panel = PanelAt(world(), "/UI/SpeedUpPanel");
  panel.Show();
  Run(1);
  panel.Hide();
  Run(0.1f);
  // Hide releases the picture only after a delay, and this Show comes 0.1 s into it. The two
  // seconds that follow run past the moment of that release, which must not take the picture now
  // shown. The second Hide proves that a release does come within that time.
  panel.Show();
  Run(2);
  EXPECT_EQ(panel.shownPicture(), "Images/Game/SpeedUp");
  EXPECT_NE(panel.image->loadedTexture(), nullptr);
  panel.Hide();
  Run(2);
  EXPECT_EQ(panel.shownPicture(), "");
  EXPECT_FALSE(panel.image->enabled());
}

TEST_F(GameFixture, AHideWhilePausedReleasesThePictureOnlyAfterPlayResumes) {
  GamePanel& panel = PanelAt(world(), "/UI/GameOverPanel");
  panel.Show();
  Run(1);
  engine::Time().timeScale = 0;
  panel.Hide();
  // Ten seconds of frames pass while scaled time stands still, so a release timed on real time
  // would show here. One second of play is then enough for it.
  Run(10);
  EXPECT_EQ(panel.shownPicture(), "Images/Game/GameOver");
  engine::Time().timeScale = 1;
  Run(1);
  EXPECT_EQ(panel.shownPicture(), "");
}

TEST_F(GameFixture, APanelTiltedByItsHideComesBackUpright) {
  GamePanel& panel = PanelAt(world(), "/UI/ResultPanel");
  panel.imagePath = "Images/Game/Result_Win";
  panel.Show();
  Run(1);
  panel.Hide();
  Run(0.2f);
  // Makes sure that the hide is caught in mid-tilt, since otherwise the check after Show would
  // prove nothing. No frame runs between that Show and the check, so the panel must be upright at
  // once.
  EXPECT_NE(panel.transform().localRotation, engine::Quaternion::Identity());
  panel.Show();
  EXPECT_EQ(panel.transform().localRotation, engine::Quaternion::Identity());
}

TEST_F(GameFixture, AResultDuringTheStartDelayNeverStartsTheCountdown) {
  Send("/Game", "StartButton_OnClick");
  ASSERT_TRUE(RunUntil([&] { return minigame() && minigame()->gameActive; }));
  // The case needs the gap in which the minigame is active but does not take input yet; a win
  // after it would test something else.
  ASSERT_TRUE(minigame()->dontAllowInteraction);
  MiniGameBase* first = minigame();
  Win();
  // Looked at frame by frame for one second, since a countdown that started and stopped again
  // would escape a single check at the end.
  for (int frame = 0; frame < 60; ++frame) {
    Run(1.0f / 60);
    ASSERT_FALSE(manager().gameTimerSliderTween->enabled()) << frame;
  }
  ASSERT_TRUE(WaitForNextMinigame(first));
  EXPECT_EQ(score().currentStrike, 0);  // no timeout followed the win
  EXPECT_EQ(log.Count("Won game with: "), 1);
  EXPECT_EQ(log.Count("Failed game with: "), 0);
}

TEST_F(GameFixture, ASecondReportOfTheSameMinigameIsRefused) {
  StartRun();
  MiniGameBase* first = minigame();
  Win();
  Run(2.5f);  // past the reset that clears the meter kinds' gameOver
  first->FailMinigame(FailTypes::WRONG_BUTTON);
  ASSERT_TRUE(WaitForNextMinigame(first));
  EXPECT_EQ(score().currentStrike, 0);
  // Exactly one score step and no strike: the win counted once, and the late fail changed nothing.
  EXPECT_EQ(score().totalScore, score().scoreStepValue);
}

class DrawnPanels : public GameFixture {
 protected:
  void SetUp() override {
    DrawEveryFrame(320, 180);
    GameFixture::SetUp();
  }

  [[nodiscard]] bool Decoded(const char* picture) {
    // The loaded handle is dropped at the end of the expression, so asking does not keep the
    // picture in memory. Loading alone does not decode it, which is why the answer can be false.
    return world().Service<engine::Resources>().Load<engine::Texture>(picture)->decoded();
  }
};

TEST_F(DrawnPanels, TheReturnToMenuCoverIsDecodedBeforeTheRunCanEndAndReleasedAfter) {
  StartRun();
  EXPECT_FALSE(Decoded("Images/Game/Cover_Menu"));  // far from a game over: not held
  ASSERT_TRUE(FailUntilGameOver());
  EXPECT_TRUE(Decoded("Images/Game/Cover_Menu"));
  Send("/Game", "ResetButton_OnClick");
  ASSERT_TRUE(RunUntil([&] { return manager().startPanel->shown() && !manager().returnToMenuPanel->shown(); }));
  // The release follows the cover's hide with a delay, so it is not checked as soon as the panel
  // is away.
  Run(2);
  EXPECT_EQ(manager().returnToMenuPanel->shownPicture(), "");
  EXPECT_FALSE(Decoded("Images/Game/Cover_Menu"));  // the cover's picture is not kept for the next run
}

TEST_F(DrawnPanels, AMinigamesResultPicturesAreDecodedWhileItLoads) {
  StartRun();
  const MiniGameBase& loaded = *minigame();
  ASSERT_FALSE(loaded.winSprite.empty());
  EXPECT_TRUE(Decoded(loaded.winSprite.c_str()));
  EXPECT_TRUE(Decoded(loaded.failSprite.c_str()));
}

TEST_F(DrawnPanels, ThePreparedCoverOutlastsTheNextMinigamesLoad) {
  StartRun();
  // Stops one strike short of the limit, where the next fail would end the run and the cover must
  // be ready.
  for (int strike = 1; strike < score().maxStrikes; ++strike) {
    MiniGameBase* current = minigame();
    Fail();
    ASSERT_TRUE(WaitForNextMinigame(current));
  }
  // Held weakly, so the test itself does not keep the texture alive. If the next minigame's load
  // let go of it, the pointer would expire, even if the same picture were loaded again afterwards.
  const std::weak_ptr<const engine::Texture> cover =
      world().Service<engine::Resources>().Load<engine::Texture>("Images/Game/Cover_Menu");
  ASSERT_TRUE(cover.lock()->decoded());
  MiniGameBase* current = minigame();
  Win();
  ASSERT_TRUE(WaitForNextMinigame(current));
  EXPECT_FALSE(cover.expired()) << "unloaded and decoded again at each load";
}
