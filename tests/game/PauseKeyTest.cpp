// The pause key works the pause button; a key name changed while playing takes over at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "src/game/PauseKey.h"

namespace {

TEST(PauseKeyTest, ClicksTheButtonOnTheKeyNamedNow) {
  engine::World world;
  // Keys are injected into this world's own input service, so the test needs no keyboard.
  engine::Input& input = world.Service<engine::Input>();
  engine::GameObject& go = world.CreateObject("Pause");
  engine::Button& button = go.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  PauseKey& pause = go.AddComponent<PauseKey>();
  pause.button = &button;
  // Down and up each get a step of their own. Without the step between them the key would be
  // released before a frame could see it pressed.
  const auto pressAndRelease = [&](engine::Key key) {
    input.InjectKey(key, true);
    world.Step(1.0f / 60);
    input.InjectKey(key, false);
    world.Step(1.0f / 60);
  };

  pressAndRelease(engine::Key::Escape);
  EXPECT_EQ(clicks, 1) << "the default key";
  pause.key = "p";
  // The old key is tried before the new one, so an unchanged count can only mean that Escape was
  // dropped.
  pressAndRelease(engine::Key::Escape);
  EXPECT_EQ(clicks, 1) << "the old key no longer counts";
  pressAndRelease(engine::Key::P);
  EXPECT_EQ(clicks, 2);
  pause.key = "NoSuchKey";
  // P worked a moment ago, so this also shows that an unknown name does not leave the previous key
  // in force.
  pressAndRelease(engine::Key::P);
  EXPECT_EQ(clicks, 2) << "a name of no key works nothing";
}

}  // namespace
