/*
 * Puts small scenes of box colliders through physics steps and compares the contact messages that
 * arrive with the expected ones. The fixture gives the objects it builds a log component whose
 * handlers are registered by name and add one line per message. A test steps the world, then may
 * move, disable or destroy something, steps again and reads the lines. Lines pile up over a test,
 * so later counts include those of earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::Component;
using engine::Rigidbody;
using engine::Vector3;

/// Writes down every contact message its object receives, as "Message:OtherObject".
class ContactLog : public Component {
 public:
  std::vector<std::string> lines;
  // Lets the stay handler destroy the other object while messages are still being delivered. The
  // line is written first, because it needs the other object's name.
  bool destroyOtherOnStay = false;

  void Record(const char* message, Component* other) {
    // A null collider is written as "null", so it shows up in a comparison instead of being
    // dereferenced.
    lines.push_back(std::string(message) + ":" + (other ? other->gameObject().name : "null"));
  }
  void OnTriggerEnter(Component* other) { Record("TriggerEnter", other); }
  void OnTriggerStay(Component* other) {
    Record("TriggerStay", other);
    if (destroyOtherOnStay) engine::Destroy(other->gameObject());
  }
  void OnTriggerExit(Component* other) { Record("TriggerExit", other); }
  void OnCollisionEnter(Component* other) { Record("CollisionEnter", other); }
  void OnCollisionStay(Component* other) { Record("CollisionStay", other); }
  void OnCollisionExit(Component* other) { Record("CollisionExit", other); }
  [[nodiscard]] int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

// The handlers are not marked as overrides. These entries tie each message name to its method, so
// the two must stay in step.
ENGINE_COMPONENT(ContactLog) {
  type.Method("OnTriggerEnter", &ContactLog::OnTriggerEnter);
  type.Method("OnTriggerStay", &ContactLog::OnTriggerStay);
  type.Method("OnTriggerExit", &ContactLog::OnTriggerExit);
  type.Method("OnCollisionEnter", &ContactLog::OnCollisionEnter);
  type.Method("OnCollisionStay", &ContactLog::OnCollisionStay);
  type.Method("OnCollisionExit", &ContactLog::OnCollisionExit);
}
// Registration is a side effect of initialising this constant: the comma operator drops the call's
// result and stores true. No test has to register the type itself.
[[maybe_unused]] const bool contactLogRegistered = (engine::Register<ContactLog>(), true);

enum class Body { None, Kinematic, Dynamic };

class ContactTest : public ::testing::Test {
 protected:
  // With Body::None the object gets a collider but no Rigidbody. The box keeps its default size,
  // which the tests take to be one unit wide: centres 0.9 apart overlap, centres 1 apart only
  // touch. The returned log belongs to its object, so the reference must not be used once that
  // object is destroyed.
  ContactLog& Make(const char* name, Vector3 position, bool trigger, Body body) {
    auto& go = world.CreateObject(name);
    go.transform.localPosition = position;
    go.AddComponent<BoxCollider>().isTrigger = trigger;
    if (body != Body::None) go.AddComponent<Rigidbody>().isKinematic = body == Body::Kinematic;
    return go.AddComponent<ContactLog>();
  }
  /// One frame of exactly one physics step.
  void PhysicsStep() { world.Step(world.clock.fixedDeltaTime); }

  engine::World world;
};

// A trigger on either side gives trigger messages, even when neither object has a body. Two solid
// boxes collide only if at least one is dynamic: kinematic against kinematic gives nothing,
// kinematic against dynamic gives CollisionEnter.
TEST_F(ContactTest, WhichPairsGetWhichMessages) {
  struct Case {
    bool aTrigger;
    Body aBody;
    bool bTrigger;
    Body bBody;
    const char* expected;  // the first message A gets, or "" for none
  };
  const Case cases[] = {
      {false, Body::None, false, Body::None, ""},
      {true, Body::None, false, Body::None, "TriggerEnter:B"},
      {true, Body::None, true, Body::None, "TriggerEnter:B"},
      {true, Body::Kinematic, false, Body::None, "TriggerEnter:B"},
      {false, Body::None, true, Body::Dynamic, "TriggerEnter:B"},
      {false, Body::Dynamic, false, Body::None, "CollisionEnter:B"},
      {false, Body::Kinematic, false, Body::None, ""},
      {false, Body::Kinematic, false, Body::Kinematic, ""},
      {false, Body::Kinematic, false, Body::Dynamic, "CollisionEnter:B"},
      {true, Body::Kinematic, true, Body::Kinematic, "TriggerEnter:B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "A trigger " << c.aTrigger << " body " << static_cast<int>(c.aBody)
                                      << ", B trigger " << c.bTrigger << " body " << static_cast<int>(c.bBody));
    ContactLog& a = Make("A", {0, 0, 0}, c.aTrigger, c.aBody);
    // The centres are half a unit apart, so the boxes overlap from the first step.
    ContactLog& b = Make("B", {0.5f, 0, 0}, c.bTrigger, c.bBody);
    PhysicsStep();
    if (*c.expected == 0) {
      EXPECT_TRUE(a.lines.empty());
      EXPECT_TRUE(b.lines.empty());
    } else {
      // One step gives two lines, Enter and then Stay, because the first Stay comes in the same
      // step as the Enter.
      ASSERT_EQ(a.lines.size(), 2u);
      EXPECT_EQ(a.lines[0], c.expected);
      ASSERT_EQ(b.lines.size(), 2u);
      // Cutting at the colon turns "TriggerEnter:A" into ":A", so this checks whom B met, not
      // which message it got.
      EXPECT_EQ(b.lines[0].substr(b.lines[0].find(':')), ":A") << "both sides hear of the contact";
    }
    // Both objects must go before the next case, or its new pair would also meet the old one in
    // the same place. The step after this lets the destruction take effect.
    engine::Destroy(a.gameObject());
    engine::Destroy(b.gameObject());
    PhysicsStep();
  }
}

TEST_F(ContactTest, StayEveryStepWhileOverlappingThenExitOnce) {
  ContactLog& eraser = Make("Eraser", {0, 0, 0}, true, Body::Kinematic);
  ContactLog& tile = Make("Tile", {0.9f, 0, 0}, false, Body::None);
  for (int i = 0; i < 3; ++i) PhysicsStep();
  EXPECT_EQ(eraser.lines, (std::vector<std::string>{"TriggerEnter:Tile", "TriggerStay:Tile", "TriggerStay:Tile",
                                                    "TriggerStay:Tile"}));
  EXPECT_EQ(tile.Count("TriggerStay:Eraser"), 3);

  // Moves the centre from 0.9 to 2.1 units away from the tile, well apart. The first step brings
  // the exit; the second shows that it isn't repeated and that no stay follows it.
  eraser.transform().localPosition = {3, 0, 0};
  PhysicsStep();
  PhysicsStep();
  EXPECT_EQ(eraser.lines.back(), "TriggerExit:Tile");
  EXPECT_EQ(eraser.Count("TriggerExit:Tile"), 1);
  EXPECT_EQ(eraser.Count("TriggerStay:Tile"), 3);
  EXPECT_EQ(tile.lines.back(), "TriggerExit:Eraser");
}

TEST_F(ContactTest, OneMessageSetPerPhysicsStepNotPerFrame) {
  ContactLog& eraser = Make("Eraser", {0, 0, 0}, true, Body::Kinematic);
  Make("Tile", {0.5f, 0, 0}, false, Body::None);
  world.Step(world.clock.fixedDeltaTime * 3);  // three physics steps in one frame
  EXPECT_EQ(eraser.Count("TriggerStay:Tile"), 3);
  world.clock.timeScale = 0;
  world.Step(0.1f);  // a paused frame has no physics step
  EXPECT_EQ(eraser.Count("TriggerStay:Tile"), 3);
}

TEST_F(ContactTest, BoxesThatOnlyTouchAlongAFaceDoNotOverlap) {
  ContactLog& a = Make("A", {0, 0, 0}, true, Body::Kinematic);
  // The half widths, 0.5 and 0.5, add up to exactly the distance of 1, so the overlap has no depth
  // and doesn't count as contact.
  Make("B", {1, 0, 0}, false, Body::None);
  PhysicsStep();
  EXPECT_TRUE(a.lines.empty());
}

TEST_F(ContactTest, TurnedBoxesAreTestedByTheirShapeNotTheirBounds) {
  // A 45-degree box's corner reaches 0.707 from its centre; its bounds reach further than its faces.
  ContactLog& a = Make("A", {0, 0, 0}, true, Body::Kinematic);
  a.transform().localRotation = engine::Quaternion::Euler({0, 0, 45});
  // B spans 0.65 to 1.65 on both axes and A's bounds reach 0.707, so the bounds overlap. Along the
  // diagonal, though, A's face lies 0.5 from its centre and B's nearest corner about 0.92, which
  // leaves a gap.
  ContactLog& b = Make("B", {1.15f, 1.15f, 0}, false, Body::None);
  PhysicsStep();
  EXPECT_TRUE(a.lines.empty()) << "corner to corner with a gap between";
  // Now B's left face is at x 0.65 and A's corner at 0.707 pokes through it, a real overlap.
  b.transform().localPosition = {1.15f, 0, 0};
  PhysicsStep();
  EXPECT_EQ(a.Count("TriggerEnter:B"), 1);
}

TEST_F(ContactTest, DisablingAColliderEndsItsContacts) {
  ContactLog& eraser = Make("Eraser", {0, 0, 0}, true, Body::Kinematic);
  ContactLog& tile = Make("Tile", {0.5f, 0, 0}, false, Body::None);
  PhysicsStep();
  // The tile stays where it is, so only the disabled collider can end the contact. The stay count
  // remains at the one from the first step.
  tile.gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
  PhysicsStep();
  PhysicsStep();
  EXPECT_EQ(eraser.lines.back(), "TriggerExit:Tile");
  EXPECT_EQ(eraser.Count("TriggerStay:Tile"), 1);

  tile.gameObject().GetComponent<BoxCollider>()->SetEnabled(true);
  PhysicsStep();
  // The count of two is the Enter from the start of the test plus the new one.
  EXPECT_EQ(eraser.Count("TriggerEnter:Tile"), 2) << "a fresh contact once it is back";
}

TEST_F(ContactTest, AColliderDestroyedByAHandlerIsForgottenWithoutExit) {
  ContactLog& eraser = Make("Eraser", {0, 0, 0}, true, Body::Kinematic);
  eraser.destroyOtherOnStay = true;
  Make("Tile1", {0.5f, 0, 0}, false, Body::None);
  Make("Tile2", {-0.5f, 0, 0}, false, Body::None);
  world.Step(world.clock.fixedDeltaTime * 2);  // two steps in the frame the tiles are destroyed
  EXPECT_EQ(eraser.Count("TriggerStay:Tile1"), 1);
  EXPECT_EQ(eraser.Count("TriggerStay:Tile2"), 1);
  PhysicsStep();
  EXPECT_EQ(world.FindObject("/Tile1"), nullptr);
  // The four lines are an Enter and a Stay for each of the two tiles, all from the first step. The
  // second step of that frame and the later one add nothing.
  EXPECT_EQ(eraser.lines.size(), 4u) << "no exit for destroyed tiles";

  // A new tile may reuse a destroyed one's slot: it still gets a fresh Enter.
  eraser.destroyOtherOnStay = false;
  Make("Tile3", {0.5f, 0, 0}, false, Body::None);
  PhysicsStep();
  EXPECT_EQ(eraser.Count("TriggerEnter:Tile3"), 1);
}

TEST_F(ContactTest, CollidersOfOneBodyDoNotTouchEachOther) {
  auto& body = world.CreateObject("Body");
  body.AddComponent<Rigidbody>();
  auto& log = body.AddComponent<ContactLog>();
  body.AddComponent<BoxCollider>();
  // The child has a collider but no Rigidbody of its own, so it counts as part of its parent's
  // body. It overlaps the parent's box by half a unit, yet that pair must stay silent.
  auto& part = world.CreateObject("Part", &body.transform);
  part.transform.localPosition = {0.5f, 0, 0};
  part.AddComponent<BoxCollider>();
  // The wall spans x -1 to 0. It overlaps the parent's box, -0.5 to 0.5, but only touches the
  // child's, 0 to 1, so a single pair reports.
  Make("Wall", {-0.5f, 0, 0}, false, Body::None);
  PhysicsStep();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"CollisionEnter:Wall", "CollisionStay:Wall"}));
}

}  // namespace
