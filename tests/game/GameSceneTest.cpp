/*
 * Checks what a fresh launch leaves behind: the scene stands at its start menu with no minigame
 * made, and a device set to Spanish gets Spanish labels. The device language is set by a static
 * call and so outlives the world, which is why the derived fixture sets it before the launch and
 * puts it back once the world is gone.
 */
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "src/game/GamePanel.h"
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"
#include "tests/game/GameFixture.h"

TEST_F(GameFixture, SceneLoadsWithTheStartMenuAndNoErrors) {
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  ASSERT_TRUE(GameManager::instance);
  EXPECT_FALSE(world().FindObject("/EndScene")->activeSelf());
  EXPECT_EQ(manager().startPanel->shownPicture(), "Images/Background_MainMenu");  // the start menu came in
  EXPECT_TRUE(manager().nonGameCamera->enabled());
  EXPECT_EQ(minigame(), nullptr);
}

class SpanishDevice : public GameFixture {
 protected:
  void SetUp() override {
    engine::Device::SetSystemLanguage(engine::SystemLanguage::Spanish);
    GameFixture::SetUp();
  }
  void TearDown() override {
    GameFixture::TearDown();
    engine::Device::SetSystemLanguage(engine::SystemLanguage::Unknown);
    // The localizer's choice is static too; left on Spanish it would carry over into the next test
    // in this process.
    Localizer::SelectLanguage("en");
  }
  std::string Label(const std::string& path) { return world().FindObject(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(SpanishDevice, TheGameSpeaksTheDevicesLanguage) {
  EXPECT_EQ(Label("/UI/StartPanel/StartButton/Label"), "Empezar");
  EXPECT_EQ(Label("/UI/PausedPanel/Frame/Heading/Text"), "Pausa");
  EXPECT_EQ(Label("/UI/StartPanel/TitleBoard/Title/Text"), "Bridge Trades");  // a token inside a text
}
