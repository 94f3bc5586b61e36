// Tween groups with their one-shot finish callbacks, and sequences that loop or end.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenScale.h"
#include "src/tween/TweenGroupMono.h"
#include "src/tween/TweenSequence.h"
#include "tests/tween/TweenTestSupport.h"
#include "src/tween/TweenerExtensions.h"

namespace {

using engine::TweenScale;

/// Counts the by-name calls it gets.
class CallCounter : public engine::Component {
 public:
  // Names in the order of the calls, so a test can check both the order and that nothing ran
  // twice.
  std::vector<std::string> calls;
  void First() { calls.push_back("First"); }
  void Second() { calls.push_back("Second"); }
};

// An EventCallback holds an object and a method name, so both methods are registered under the
// names that the events use.
ENGINE_COMPONENT(CallCounter) {
  type.Method("First", &CallCounter::First);
  type.Method("Second", &CallCounter::Second);
}
// The comma expression registers the type while the globals are initialised, before any test can
// add the component.
[[maybe_unused]] const bool callCounterRegistered = (engine::Register<CallCounter>(), true);

class Groups : public tween_test::TweenFixture {
 protected:
  TweenScale& AddTween(engine::GameObject& go, float duration, int group) {
    auto& tween = go.AddComponent<TweenScale>();
    tween.duration = duration;
    tween.tweenGroup = group;
    return tween;
  }
  /// Lets the tweens have their first frame, then stops them at factor 0, so that each later
  /// frame ticks them once.
  void Settle() {
    world.Step(0.1f);
    // The tweens are fetched through their base class, so any kind of tween on the two objects is
    // stopped, whatever its group.
    for (auto* go : {&object, &other})
      for (auto* tween : go->GetComponents<engine::UITweener>()) {
        tween->SetEnabled(false);
        // The first frame may have moved the factor on, as 0.1 s does for a 1 s tween, so it is
        // set back for the timings in the tests to hold.
        tween->mFactor = 0;
      }
  }
  [[nodiscard]] int Removers() const {
    int count = 0;
    // A remover that is already being destroyed may still be listed on the holder, so it is left
    // out of the count.
    for (auto* remover : holder.GetComponents<TweenGroup::EventRemover>())
      if (!remover->IsBeingDestroyed()) ++count;
    return count;
  }

  engine::GameObject& other = world.CreateObject("Other");
  engine::GameObject& holder = world.CreateObject("Holder");
  CallCounter& counter = world.CreateObject("Counter").AddComponent<CallCounter>();
  // Declared after the counter because its initialiser uses it. Play adds a RemoveEvents entry to
  // the list it is given, so this one grows from two entries to three when callbacks are waiting
  // on a tween.
  std::vector<engine::EventCallback> events{{counter.gameObject(), "First"}, {counter.gameObject(), "Second"}};
};

TEST_F(Groups, PickTheTweensOfTheirNumberInListAndComponentOrder) {
  auto& a = AddTween(object, 1, 3);
  AddTween(object, 5, 0);
  auto& b = AddTween(other, 2, 3);
  auto& c = AddTween(object, 0.5f, 3);
  Settle();
  TweenGroup group;
  // The null target is skipped. The order follows this list first and the components on each
  // object second, which gives b, then a and c. The 5 s tween has number 0, so the longest of
  // group 3 is 2 s.
  group.targets = {other, nullptr, object};
  group.group = 3;
  EXPECT_EQ(group.Tweens(), (std::vector<engine::UITweener*>{&b, &a, &c}));
  EXPECT_FLOAT_EQ(group.LongestTween(), 2);
  EXPECT_TRUE(TweenGroup::Tweens(holder, 3).empty());
  group.group = 9;
  EXPECT_FLOAT_EQ(group.LongestTween(), 0);
}

TEST_F(Groups, PlayStartsEveryTweenByItsDirection) {
  auto& a = AddTween(object, 1, 1);
  auto& b = AddTween(other, 1, 1);
  Settle();
  // A start half-way tells the two reverse directions apart: running back from here could only
  // lower the factor, while starting from the beginning puts it at 1 first.
  a.mFactor = 0.5f;
  TweenGroup group;
  group.targets = {object, other};
  group.group = 1;
  group.direction = TweenGroup::TweenDirection::REVERSE_FROM_BEGINNING;
  group.Play();
  EXPECT_TRUE(a.enabled() && b.enabled());
  EXPECT_EQ(a.direction(), engine::TweenDirection::Reverse);
  EXPECT_GT(a.tweenFactor(), 0.5f);  // restarted from 1
  group.direction = TweenGroup::TweenDirection::FORWARD;
  group.Play();
  EXPECT_EQ(b.direction(), engine::TweenDirection::Forward);
}

TEST_F(Groups, CallbacksRunOnceWhenTheFirstOfTheTiedLongestTweensEnds) {
  auto& first = AddTween(object, 1, 0);
  auto& tied = AddTween(other, 1, 0);
  AddTween(other, 0.5f, 0);
  Settle();
  TweenGroup group;
  group.targets = {object, other};
  group.direction = TweenGroup::TweenDirection::FORWARD_FROM_BEGINNING;

  group.Play(holder, events);

  // The two events and the RemoveEvents entry are all placed on one tween. Of the two tweens of 1
  // s, the first in target order gets them; on both, each callback would run twice.
  EXPECT_EQ(first.onFinished.calls.size(), 3u);
  EXPECT_TRUE(tied.onFinished.calls.empty());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back().method, "RemoveEvents");
  EXPECT_EQ(Removers(), 1);
  // This is 1.6 s, enough for the 1 s tweens to finish. RemoveEvents comes last in the list, so
  // First and Second have run before the entries are taken off.
  Frames(8, 0.2f);
  EXPECT_EQ(counter.calls, (std::vector<std::string>{"First", "Second"}));
  EXPECT_TRUE(first.onFinished.calls.empty());
  EXPECT_EQ(Removers(), 0);

  // Playing the same tween to its end again must add no calls, which shows that the callbacks were
  // good for one run only.
  TweenerExtensions::PlayForward_FromBeginning(first);
  Frames(8, 0.2f);
  EXPECT_EQ(counter.calls.size(), 2u);
}

TEST_F(Groups, WithoutDurationsTheCallbacksRunAtOnceAndTheTweensStillStart) {
  auto& a = AddTween(object, 0, 0);
  Settle();
  TweenGroup group;
  group.targets = {object};
  // The longest duration is 0, so there is no finish to wait for: the callbacks run inside this
  // call, before any frame, and no remover is made.
  group.Play(holder, events);
  EXPECT_EQ(counter.calls, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(Removers(), 0);
  EXPECT_TRUE(a.onFinished.calls.empty());
  EXPECT_FALSE(a.enabled());  // played, and finished at once
}

TEST_F(Groups, TheCallbacksLeaveTheLongestTweensOwnCallbacksInPlace) {
  auto& longest = AddTween(object, 1, 0);
  Settle();
  // This call equals the first event in both object and method. The clean-up must take off only as
  // many as Play added; removing every match would lose the tween's own callback as well.
  longest.onFinished.calls.push_back({counter.gameObject(), "First"});
  TweenGroup group;
  group.targets = {object};
  group.Play(holder, events);
  Frames(8, 0.2f);
  EXPECT_EQ(counter.calls, (std::vector<std::string>{"First", "First", "Second"}));
  ASSERT_EQ(longest.onFinished.calls.size(), 1u);
  EXPECT_EQ(longest.onFinished.calls[0].method, "First");
}

TEST_F(Groups, TwoGroupsHeldByOneObjectEachRunTheirOwnCallbacks) {
  AddTween(object, 0.5f, 0);
  AddTween(other, 1, 0);
  Settle();
  TweenGroup fast;
  fast.targets = {object};
  TweenGroup slow;
  slow.targets = {other};
  std::vector<engine::EventCallback> fastEvents{{counter.gameObject(), "First"}};
  std::vector<engine::EventCallback> slowEvents{{counter.gameObject(), "Second"}};
  fast.Play(holder, fastEvents);
  slow.Play(holder, slowEvents);
  // After 0.8 s the 0.5 s tween has finished and the 1 s tween has not. The holder carries a
  // remover for each group, and the clean-up of the fast one must leave Second waiting on the slow
  // tween.
  Frames(4, 0.2f);
  EXPECT_EQ(counter.calls, std::vector<std::string>{"First"});
  Frames(4, 0.2f);
  EXPECT_EQ(counter.calls, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(Groups, SampleShowsAFactorOnEveryTween) {
  auto& a = AddTween(object, 1, 0);
  Settle();
  a.to = {3, 3, 3};
  TweenGroup group;
  group.targets = {object};
  // Half-way from a scale of 1 to 3 is 2. The scale is applied at once, without a frame, and the
  // tween is not started by it.
  group.Sample(0.5f);
  EXPECT_EQ(object.transform.localScale, (engine::Vector3{2, 2, 2}));
  EXPECT_FALSE(a.enabled());
}

TEST_F(Groups, TheComponentWrapperPlaysByName) {
  auto& a = AddTween(object, 1, 0);
  Settle();
  auto& mono = holder.AddComponent<TweenGroupMono>();
  mono.group.targets = {object};
  holder.SendMessage("Play");
  EXPECT_TRUE(a.enabled());
}

// ---- Sequences ---------------------------------------------------------------------------------

class Sequences : public Groups {
 protected:
  // The members a and b are created with the fixture, before SetUp runs, so Settle finds both and
  // each test begins with them stopped at factor 0.
  void SetUp() override { Settle(); }
  TweenSequence& MakeSequence(bool loop, bool playOnCreation = true) {
    auto& go = world.CreateObject("Sequence");
    go.SetActive(false);  // the scene set-up fills the fields before the sequence comes up
    auto& sequence = go.AddComponent<TweenSequence>();
    sequence.tweens = {&a, &b};
    sequence.loop = loop;
    sequence.playOnCreation = playOnCreation;
    go.SetActive(true);
    return sequence;
  }

  TweenScale& a = AddTween(object, 0.5f, 0);
  TweenScale& b = AddTween(other, 0.5f, 0);
};

TEST_F(Sequences, PlayTheirTweensOneAfterAnotherAndStopAfterTheLast) {
  MakeSequence(false);
  EXPECT_TRUE(a.enabled());
  EXPECT_FALSE(b.enabled());
  // Three frames make 0.6 s, past the 0.5 s of a, whose finish starts b. The next three do the
  // same for b, and the last three show that nothing starts again.
  Frames(3, 0.2f);
  EXPECT_FALSE(a.enabled());
  EXPECT_TRUE(b.enabled());
  Frames(3, 0.2f);
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());
  Frames(3, 0.2f);
  EXPECT_FALSE(a.enabled());
}

TEST_F(Sequences, ALoopingSequenceWrapsToTheFirst) {
  MakeSequence(true);
  Frames(6, 0.2f);  // both have played
  EXPECT_TRUE(a.enabled());
  EXPECT_FALSE(b.enabled());
}

TEST_F(Sequences, TweensShorterThanAFrameThatStartEachOtherMoveOnOncePerFrame) {
  // Each frame of 0.2 s finishes a 0.1 s tween at once; its finish starts the other, which
  // finishes at once too and starts the first again.
  const std::pair<const char*, std::function<void()>> chains[] = {
      {"looping sequence", [&] { MakeSequence(true); }},
      {"finish callbacks",
       [&] {
         a.onFinished.AddListener([&] { b.PlayForward(); });
         b.onFinished.AddListener([&] { a.PlayForward(); });
         a.PlayForward();
       }},
  };
  for (const auto& [what, start] : chains) {
    a.duration = b.duration = 0.1f;
    int finishes = 0;
    // The counters are attached before the chain starts, so a finish during the start is counted
    // too.
    a.onFinished.AddListener([&] { ++finishes; });
    b.onFinished.AddListener([&] { ++finishes; });
    start();
    Frames(10, 0.2f);
    // Every frame moves the chain on, at most once around it per frame.
    EXPECT_GE(finishes, 10) << what;
    // Two tweens, each finishing at most once in each of the ten frames, with one more round
    // allowed for the start. A chain that ran on within a frame would go far past this, or not
    // return at all.
    EXPECT_LE(finishes, 2 * 11) << what;
    for (TweenScale* tween : {&a, &b}) {
      // The counting listeners refer to finishes, which ends with this round of the loop; left in
      // place they would write to it in the next one. Listeners and by-name calls are separate
      // lists, so both are cleared.
      tween->onFinished.RemoveAllListeners();
      tween->onFinished.calls.clear();  // the sequence's own chaining
    }
    a.SetEnabled(false);
    b.SetEnabled(false);
  }
}

TEST_F(Sequences, AnEndedSequenceIgnoresFurtherCalls) {
  TweenSequence& sequence = MakeSequence(false, false);
  EXPECT_FALSE(a.enabled());
  // PlayNext moves on without waiting for the running tween. The two tweens use up the first two
  // calls, and the other two go past the end.
  for (int i = 0; i < 4; ++i) sequence.PlayNext();
  EXPECT_TRUE(a.enabled() && b.enabled());  // the first two calls started them
  // Both are stopped by hand so that a restart by the next call would be seen.
  a.SetEnabled(false);
  b.SetEnabled(false);
  sequence.PlayNext();
  EXPECT_FALSE(a.enabled() || b.enabled());
}

TEST_F(Sequences, DoNotChainATweenTwice) {
  auto& go = world.CreateObject("Sequence");
  go.SetActive(false);
  auto& sequence = go.AddComponent<TweenSequence>();
  sequence.tweens = {&a, &b};
  // Coming up, the sequence puts its own PlayNext on each tween, the last included. A second entry
  // on a would move the sequence on by two when a finishes, so an existing one has to be
  // recognised.
  a.onFinished.calls.push_back({go, "PlayNext"});  // already wired in the scene
  go.SetActive(true);
  EXPECT_EQ(a.onFinished.calls.size(), 1u);
  EXPECT_EQ(b.onFinished.calls.size(), 1u);
}

}  // namespace
