#include "tests/game/GameFixture.h"

TEST_F(GameFixture, SceneLoadsWithTheStartMenuAndNoErrors) {
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  ASSERT_TRUE(GameManager::instance);
  EXPECT_FALSE(world().FindObject("/EndScene")->activeSelf());
}
