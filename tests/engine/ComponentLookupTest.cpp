// Component look-ups by type remember their answer per dynamic type; the answers must stay those of
// dynamic_cast, including for interfaces that sit at an offset inside the component.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Tappable {
  virtual ~Tappable() = default;
  int taps = 0;
};
class Plain : public engine::Component {};
// Tappable comes second, so a Tappable* differs from the Component* of the same object.
class Widget : public engine::Component, public Tappable {
 public:
  double padding = 0;
};
class FancyWidget : public Widget {};

TEST(ComponentLookupTest, AnswersAsDynamicCastEveryTimeItIsAsked) {
  engine::World world;
  engine::GameObject& first = world.CreateObject("First");
  first.AddComponent<Plain>();
  Widget& widget = first.AddComponent<Widget>();
  FancyWidget& fancy = first.AddComponent<FancyWidget>();
  engine::GameObject& second = world.CreateObject("Second");
  second.AddComponent<Plain>();
  FancyWidget& onlyFancy = second.AddComponent<FancyWidget>();

  // Asked three times: the first answer is worked out, the later ones remembered.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(first.GetComponent<Tappable>(), static_cast<Tappable*>(&widget));
    EXPECT_EQ(first.GetComponents<Tappable>(), (std::vector<Tappable*>{&widget, &fancy}));
    EXPECT_EQ(first.GetComponent<FancyWidget>(), &fancy);
    EXPECT_EQ(first.GetComponents<Widget>(), (std::vector<Widget*>{&widget, &fancy}));
    EXPECT_EQ(second.GetComponent<Tappable>(), static_cast<Tappable*>(&onlyFancy));
    EXPECT_EQ(second.GetComponent<Widget>(), &onlyFancy);
    EXPECT_EQ(second.GetComponents<Plain>().size(), 1u);
    for (const auto& c : first.components())
      EXPECT_EQ(engine::CachedCast<Tappable>(c.get()), dynamic_cast<Tappable*>(c.get()));
  }
  first.GetComponent<Tappable>()->taps = 3;
  EXPECT_EQ(widget.taps, 3) << "the interface found is the component's own";
  EXPECT_EQ(engine::CachedCast<Tappable>(static_cast<engine::Component*>(nullptr)), nullptr);
}

}  // namespace
