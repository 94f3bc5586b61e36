/*
 * Checks which object a screen point reaches, first among UI images and then in the world behind
 * them. The parameterized cases start from one front-and-back scene, change a single arrangement
 * and ask the event system for the hit at the centre. Two further tests compare canvases by
 * sorting order and send taps through a replaceable world raycaster. That raycaster is set
 * globally, so the test that installs it has to remove it again.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

/// What each case changes: a full-screen back image, and a front image in the middle inside a holder.
struct FrontAndBack {
  Image* back = nullptr;
  // Parent of the front image but not of the back one, so a group or an inactive state put here
  // affects the front alone.
  GameObject* holder = nullptr;
  Image* front = nullptr;
};

struct HitCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and work only on
  // the scene they are given.
  void (*arrange)(FrontAndBack&);
  const char* expected;
  bool interactable;
};
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class HitTestTest : public UITest {
 protected:
  // The back image is created before the holder and so comes earlier in sibling order, which puts
  // the front image on top by default. Both are centred, so the point 0,0 lies on each of them.
  HitTestTest() {
    scene.back = back = &Box("Back", {0, 0}, {400, 300});
    scene.holder = &Ui("Holder", {0, 0}, {400, 300});
    scene.front = front = &Box("Front", {0, 0}, {100, 100}, scene.holder);
  }
  // Handed to a case's arrange function; its pointers refer to objects that belong to the world.
  FrontAndBack scene;
  Image* back = nullptr;
  Image* front = nullptr;
};

class HitCases : public HitTestTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitCases, TheTopmostActiveRaycastTargetOutsideLettingThroughGroupsIsHit) {
  const HitCase& c = GetParam();
  // No frame is stepped between the change and the raycast, so hits must follow the present state
  // of the scene rather than that of the last drawn frame.
  c.arrange(scene);
  const UIHit hit = events().RaycastUI(Screen({0, 0}));
  ASSERT_NE(hit.object, nullptr);
  EXPECT_EQ(hit.object->name, c.expected);
  EXPECT_EQ(hit.interactable, c.interactable);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, HitCases,
    ::testing::ValuesIn(std::vector<HitCase>{
      {"front on top", [](FrontAndBack&) {}, "Front", true},
      {"front not a raycast target", [](FrontAndBack& t) { t.front->raycastTarget = false; }, "Back", true},
      {"front disabled", [](FrontAndBack& t) { t.front->SetEnabled(false); }, "Back", true},
      {"front's parent inactive", [](FrontAndBack& t) { t.holder->SetActive(false); }, "Back", true},
      {"group lets touches through",
       [](FrontAndBack& t) { t.holder->AddComponent<CanvasGroup>().blocksRaycasts = false; }, "Back", true},
      {"group not interactable still blocks",
       [](FrontAndBack& t) { t.holder->AddComponent<CanvasGroup>().interactable = false; }, "Front", false},
      {"invisible group still blocks", [](FrontAndBack& t) { t.holder->AddComponent<CanvasGroup>().alpha = 0; }, "Front", true},
      {"own group ignores the parent's",
       [](FrontAndBack& t) {
         t.holder->AddComponent<CanvasGroup>().blocksRaycasts = false;
         // The group on the front image cuts off the holder's group, whose blocksRaycasts = false
         // would otherwise let the touch through to the back.
         t.front->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       "Front", true},
      {"disabled group counts for nothing",
       [](FrontAndBack& t) {
         auto& group = t.holder->AddComponent<CanvasGroup>();
         group.blocksRaycasts = false;
         group.SetEnabled(false);
       },
       "Front", true},
      {"back moved after the front in sibling order",
       [](FrontAndBack& t) { t.back->transform().SetAsLastSibling(); }, "Back", true},
      {"front scaled away from the point",
       [](FrontAndBack& t) { t.front->transform().localScale = {0.1f, 0.1f, 1}; t.front->transform().localPosition = {100, 0, 0}; },
       "Back", true},
    }),
    [](const ::testing::TestParamInfo<HitCase>& info) {
      // Test names may hold only letters, digits and underscores, so other characters are dropped:
      // "front's parent inactive" becomes "frontsparentinactive". Case names must still differ
      // after that. The cast is needed because isalnum is undefined for negative char values.
      std::string name;
      for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST_F(HitTestTest, CanvasesAreHitInSortingOrderAndPointsOutsideEverythingHitNothing) {
  GameObject& overlay = world.CreateObject("Overlay");
  Canvas& top = overlay.AddComponent<Canvas>();
  GameObject& cover = world.CreateObject("Cover", &overlay.transform);
  // Anchors from 0,0 to 1,1 with no offset or extra size stretch the cover over its whole canvas.
  cover.transform.rect = RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  cover.AddComponent<Image>();
  top.sortingOrder = -1;
  EXPECT_EQ(events().RaycastUI(Screen({0, 0})).object, &front->gameObject()) << "the overlay is behind";
  top.sortingOrder = 1;
  EXPECT_EQ(events().RaycastUI(Screen({0, 0})).object, &cover) << "the overlay is in front";
  back->gameObject().SetActive(false);
  cover.SetActive(false);
  // The front image is still active but spans x from -50 to 50, so nothing is left at 150.
  EXPECT_EQ(events().RaycastUI(Screen({150, 0})).object, nullptr);
}

TEST_F(HitTestTest, WorldObjectsAnswerThroughTheRegisteredRayCasterWhereNoUiIs) {
  GameObject& cameraObject = world.CreateObject("Camera");
  cameraObject.transform.localPosition = {0, 0, -10};
  cameraObject.AddComponent<Camera>();
  GameObject& target = world.CreateObject("WorldTarget");
  auto& recorder = target.AddComponent<TouchRecorder>();
  // A stand-in for physics: everything right of x = 1 is the target.
  SetWorldRaycaster([&target](World&, const Ray& ray, float) { return ray.origin.x > 1 ? &target : nullptr; });
  // The back image fills the screen and would take the tap before the world was asked.
  back->gameObject().SetActive(false);
  Tap(Screen({150, 0}));
  EXPECT_EQ(recorder.received, (std::vector<std::string>{"OnSelect true", "OnPress true", "OnPress false", "OnClick"}));
  recorder.received.clear();
  // Covers x from 125 to 175 and so the tapped point. The target loses its selection but gets no
  // press or click.
  Box("Shield", {150, 0}, {50, 50});
  Tap(Screen({150, 0}));
  EXPECT_TRUE(recorder.received == std::vector<std::string>{"OnSelect false"}) << "the UI in front takes the tap";
  // The raycaster refers to a local of this test and must not stay registered after it. The checks
  // above do not abort on failure, so this line is still reached when one of them fails.
  SetWorldRaycaster(nullptr);
}

}  // namespace
}  // namespace engine::testing
