/*
 * Checks the components that turn engine messages and physics contacts into events other code can
 * subscribe to, and the one that slides a bent sheet. The touch tests send toolkit messages by
 * name to an object and compare the events that come out, each of which carries the forwarder's
 * target as its last argument. The collision test gets its contacts from real physics steps
 * instead. Both forwarders need a collider on their object before they are added, or they warn and
 * switch themselves off. The scroll tests set a position, step the world and read where the two
 * bends and the sheet ended up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/BendModifier.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/input/ForwardCollision.h"
#include "src/input/ForwardTouch.h"
#include "src/input/Scroll.h"

namespace {

using engine::GameObject;
using engine::MessageArg;
using engine::Vector2;

std::string Name(const GameObject* o) { return o ? o->name : "null"; }

/// Subscribes to every event of a ForwardTouch and writes what arrives into `heard`.
void Listen(ForwardTouch& f, std::vector<std::string>& heard) {
  auto flag = [&heard](const char* event) {
    return [&heard, event](bool on, GameObject* target) {
      heard.push_back(std::string(event) + " " + (on ? "true" : "false") + " " + Name(target));
    };
  };
  auto plain = [&heard](const char* event) {
    return [&heard, event](GameObject* target) { heard.push_back(std::string(event) + " " + Name(target)); };
  };
  auto other = [&heard](const char* event) {
    return [&heard, event](GameObject* dragged, GameObject* target) {
      heard.push_back(std::string(event) + " " + Name(dragged) + " " + Name(target));
    };
  };
  f.Hovered.Add(flag("Hovered"));
  f.Pressed.Add(flag("Pressed"));
  f.Selected.Add(flag("Selected"));
  f.Clicked.Add(plain("Clicked"));
  f.DoubleClicked.Add(plain("DoubleClicked"));
  f.DragStarted.Add(plain("DragStarted"));
  f.Dragged.Add([&heard](Vector2 d, GameObject* target) {
    // The amounts are cut to whole numbers, so a drag of (3, -4) reads "3,-4" without a tail of
    // decimals.
    heard.push_back("Dragged " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)) + " " +
                    Name(target));
  });
  f.DraggedOver.Add(other("DraggedOver"));
  f.DraggedOut.Add(other("DraggedOut"));
  f.DragEnded.Add(plain("DragEnded"));
}

class ForwardTouchTest : public ::testing::Test {
 protected:
  GameObject& Button(const char* name, bool collider) {
    auto& go = world.CreateObject(name);
    // The collider has to be there before the caller adds a forwarder, because a forwarder looks
    // for it as soon as it is added.
    if (collider) go.AddComponent<engine::BoxCollider>();
    return go;
  }
  engine::World world;
};

TEST_F(ForwardTouchTest, EachToolkitMessageRaisesItsEventWithTheTarget) {
  auto& plank = Button("Plank", true);
  auto& forward = plank.AddComponent<ForwardTouch>();
  auto& dragged = world.CreateObject("Piece");
  std::vector<std::string> heard;
  Listen(forward, heard);
  struct Case {
    const char* message;
    MessageArg argument;
    const char* heard;
  };
  const Case cases[] = {
      {"OnHover", true, "Hovered true Plank"},
      {"OnPress", false, "Pressed false Plank"},
      {"OnSelect", true, "Selected true Plank"},
      {"OnClick", {}, "Clicked Plank"},
      {"OnDoubleClick", {}, "DoubleClicked Plank"},
      {"OnDragStart", {}, "DragStarted Plank"},
      {"OnDrag", Vector2{3, -4}, "Dragged 3,-4 Plank"},
      {"OnDragOver", &dragged, "DraggedOver Piece Plank"},
      {"OnDragOut", &dragged, "DraggedOut Piece Plank"},
      {"OnDragEnd", {}, "DragEnded Plank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    heard.clear();
    plank.SendMessage(c.message, c.argument);
    // Comparing the whole list shows that the message raised its own event once and no other event
    // besides.
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
  }
  heard.clear();
  // The message still goes to the plank. Only the object named in the event changes, so listeners
  // can be told of something other than the object that was touched.
  forward.SetTarget(&dragged);
  plank.SendMessage("OnClick");
  EXPECT_EQ(heard, std::vector<std::string>{"Clicked Piece"}) << "another target set by code";
}

TEST_F(ForwardTouchTest, WithoutAColliderItWarnsAndForwardsNothing) {
  engine::LogCapture log;
  auto& label = Button("Label", false);
  auto& forward = label.AddComponent<ForwardTouch>();
  auto& collision = label.AddComponent<ForwardCollision>();
  // One warning from each of the two forwarders. No frame has run yet, so the check and the
  // switching off both happen while the component is being added.
  EXPECT_EQ(log.Count("No collider attached to Label. Cannot forward touches."), 2);
  EXPECT_FALSE(forward.enabled());
  EXPECT_FALSE(collision.enabled());
  int calls = 0;
  forward.Clicked.Add([&](GameObject*) { ++calls; });
  label.SendMessage("OnClick");
  EXPECT_EQ(calls, 0);
}

TEST_F(ForwardTouchTest, OnlyTheEventOfTheMessageIsRaised) {
  auto& plank = Button("Plank", true);
  auto& forward = plank.AddComponent<ForwardTouch>();
  int clicks = 0;
  forward.Clicked.Add([&](GameObject*) { ++clicks; });
  // The same argument goes with every message, including those that were sent without one in the
  // test above. A double click on its own must not count as a click either.
  for (const char* m : {"OnHover", "OnPress", "OnSelect", "OnDragStart", "OnDragEnd", "OnDoubleClick"}) plank.SendMessage(m, true);
  EXPECT_EQ(clicks, 0);
}

TEST(ForwardCollisionTest, ForwardsTheContactsOfPhysicsSteps) {
  engine::World world;
  auto& eraser = world.CreateObject("Eraser");
  // A kinematic trigger reports overlaps without pushing anything, so the tile stays where it is
  // and only the trigger events fire.
  eraser.AddComponent<engine::BoxCollider>().isTrigger = true;
  eraser.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& tile = world.CreateObject("Tile");
  tile.transform.localPosition = {0.5f, 0, 0};
  tile.AddComponent<engine::BoxCollider>();
  auto& forward = tile.AddComponent<ForwardCollision>();
  std::vector<std::string> heard;
  // All three events share one handler and write the same text, so they are told apart only by how
  // many entries arrive after each step.
  for (auto* event : {&forward.TriggerEnter, &forward.TriggerStay, &forward.TriggerExit})
    event->Add([&heard](engine::Collider* other, GameObject* target) { heard.push_back(Name(&other->gameObject()) + ">" + Name(target)); });
  // A step of exactly the fixed time step is meant to give one round of physics, which keeps the
  // number of contacts predictable.
  world.Step(world.clock.fixedDeltaTime);
  EXPECT_EQ(heard, (std::vector<std::string>{"Eraser>Tile", "Eraser>Tile"}));  // enter and stay
  eraser.transform.localPosition = {5, 0, 0};
  world.Step(world.clock.fixedDeltaTime);
  // At x = 5 the eraser no longer touches the tile, so the single new entry is the exit.
  EXPECT_EQ(heard.size(), 3u);

  // Neither the ball nor the tile is a trigger and the ball's body is not kinematic, so their
  // contact arrives as a collision instead of a trigger event.
  auto& ball = world.CreateObject("Ball");
  ball.transform.localPosition = {0.5f, 0.5f, 0};
  ball.AddComponent<engine::BoxCollider>();
  auto& body = ball.AddComponent<engine::Rigidbody>();
  std::vector<engine::Collision> collisions;
  forward.CollisionStay.Add([&](const engine::Collision& c, GameObject*) { collisions.push_back(c); });
  world.Step(world.clock.fixedDeltaTime);
  ASSERT_EQ(collisions.size(), 1u);
  // The collision describes the other side of the contact: its object, body and collider are the
  // ball's, although the event is raised on the tile.
  EXPECT_EQ(collisions[0].gameObject, &ball);
  EXPECT_EQ(collisions[0].rigidbody, &body);
  EXPECT_EQ(collisions[0].collider, ball.GetComponent<engine::BoxCollider>());
}

TEST(ScrollTest, HoldsTheBendsAGapEitherSideOfThePosition) {
  engine::World world;
  auto& sheet = world.CreateObject("Plan");
  sheet.transform.localPosition = {0, 3, 1};
  auto& first = sheet.AddComponent<engine::BendModifier>();
  auto& second = sheet.AddComponent<engine::BendModifier>();
  auto& scroll = sheet.AddComponent<Scroll>();
  scroll.pos = 2;
  scroll.wpos = {10, 99, 99};
  world.Step(0.1f);
  // The default gap is 0.5, so position 2 puts the first bend at 2 + 0.5 and the second at 2 -
  // 0.5.
  EXPECT_FLOAT_EQ(first.gizmoPosition.x, 2.5f);
  EXPECT_FLOAT_EQ(second.gizmoPosition.x, 1.5f);
  // The sheet's x is wpos.x plus the position, 10 + 2. Its y and z keep their own values, and the
  // 99s show that the rest of wpos is not used.
  EXPECT_EQ(sheet.transform.position(), (engine::Vector3{12, 3, 1}));
  scroll.pos = -1;
  scroll.gap = 0.25f;
  world.Step(0.1f);
  // With position -1 and gap 0.25 the bends lie at -1 + 0.25 and -1 - 0.25, and the sheet moves to
  // 10 - 1 = 9.
  EXPECT_FLOAT_EQ(first.gizmoPosition.x, -0.75f);
  EXPECT_FLOAT_EQ(second.gizmoPosition.x, -1.25f);
  EXPECT_FLOAT_EQ(sheet.transform.position().x, 9);
}

TEST(ScrollTest, WithFewerThanTwoBendsItWarnsOnce) {
  engine::World world;
  engine::LogCapture log;
  auto& sheet = world.CreateObject("Plan");
  sheet.AddComponent<engine::BendModifier>();
  sheet.AddComponent<Scroll>().pos = 4;
  // Three frames, so that a warning repeated on each update would be counted three times. The
  // sheet also has to stay at 0 although the position asks for 4.
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(log.Count("Scroll on /Plan needs two bend modifiers"), 1);
  EXPECT_EQ(sheet.transform.position().x, 0);
}

}  // namespace
