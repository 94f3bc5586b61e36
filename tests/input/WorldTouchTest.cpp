/*
 * Taps the screen and checks which messages come out of a ForwardTouch on a collider in the world.
 * A tap travels from the injected touch through the camera and the EventSystem to the plank's
 * collider, and the two event handlers write what they receive into one list, so the order of the
 * messages can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "src/input/ForwardTouch.h"

namespace {

using engine::TouchPhase;

// A world object under a camera gets the touch messages through its collider, and ForwardTouch
// turns them into events.
class WorldTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    auto& cameraObject = world.CreateObject("Camera");
    cameraObject.transform.localPosition = {0, 0, -10};
    cameraObject.AddComponent<engine::Camera>();
    world.Service<engine::EventSystem>();
    auto& plank = world.CreateObject("Plank");
    plank.AddComponent<engine::BoxCollider>().size = {2, 2, 1};
    auto& forward = plank.AddComponent<ForwardTouch>();
    forward.Pressed.Add([this](bool down, engine::GameObject* t) { heard.push_back(std::string(down ? "down " : "up ") + t->name); });
    forward.Clicked.Add([this](engine::GameObject* t) { heard.push_back("click " + t->name); });
    world.Step(0.02f);
  }
  // Both events are queued before a frame is stepped; the three frames then leave time for press,
  // release and click to arrive.
  void Tap(engine::Vector2 at) {
    input.InjectTouch(0, TouchPhase::Began, at);
    input.InjectTouch(0, TouchPhase::Ended, at);
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
  }

  engine::World world;
  engine::Input& input = world.Service<engine::Input>();
  std::vector<std::string> heard;
};

TEST_F(WorldTouchTest, ATapOnTheColliderIsForwarded) {
  // The middle of the 1280 x 720 screen, where the plank at the origin lies straight ahead of the
  // camera.
  Tap({640, 360});
  EXPECT_EQ(heard, (std::vector<std::string>{"down Plank", "up Plank", "click Plank"}));
}

TEST_F(WorldTouchTest, ATapBesideItIsNot) {
  Tap({100, 100});
  EXPECT_TRUE(heard.empty());
  world.FindObject("/Plank")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Tap({640, 360});
  EXPECT_TRUE(heard.empty()) << "a collider switched off makes the object untappable";
}

}  // namespace
