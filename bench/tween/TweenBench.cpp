// 10,000 running tweens of mixed kinds, one frame per iteration, with the heap allocations made
// during each frame counted.
//
// StepWithTweens and StepWithTweensStopped run the same scene, once with every tween playing and
// once with every tween disabled; the difference is what the tweens cost inside a whole frame.
// TickOnly calls the tweens' per-frame tick in a plain loop, without the rest of the frame.
// PlainLoopWritingProperties advances and eases the same settings held in plain arrays, one per
// kind, with the tweens' own easing code, and writes each kind's property on the same objects:
// the floor a tween frame is measured against.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenFill.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenerCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISprite.h"
#include "src/tween/TweenAlpha_VM.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenScale_VM.h"
#include "src/tween/TweenSlider.h"
#include "src/tween/TweenSpriteFill.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Ten kinds in turn, with the play styles and easing methods mixed, all running forever.
std::vector<engine::TweenerComponent*> BuildScene(engine::World& world, int count) {
  using namespace Quorvell::Venmark;
  std::vector<engine::TweenerComponent*> tweens;
  tweens.reserve(static_cast<std::size_t>(count));
  const engine::TweenMethod methods[] = {engine::TweenMethod::Linear, engine::TweenMethod::EaseIn, engine::TweenMethod::EaseOut,
                                         engine::TweenMethod::EaseInOut, engine::TweenMethod::BounceIn, engine::TweenMethod::BounceOut};
  for (int i = 0; i < count; ++i) {
    engine::GameObject& go = world.CreateObject("Tweened");
    engine::TweenerComponent* tween = nullptr;
    switch (i % 10) {
      case 0: tween = &go.AddComponent<TweenPosition_VM>(); break;
      case 1:
        go.transform.rect.emplace();
        tween = &go.AddComponent<TweenPosition_VM>();
        break;
      case 2: tween = &go.AddComponent<TweenScale_VM>(); break;
      case 3:
        go.AddComponent<engine::CanvasGroup>();
        tween = &go.AddComponent<TweenAlpha_VM>();
        break;
      case 4:
        go.AddComponent<engine::Slider>();
        tween = &go.AddComponent<TweenSlider>();
        break;
      case 5:
        go.AddComponent<engine::UISprite>();
        tween = &go.AddComponent<TweenSpriteFill>();
        break;
      case 6: tween = &go.AddComponent<engine::TweenPosition>(); break;
      case 7: tween = &go.AddComponent<engine::TweenRotation>(); break;
      case 8:
        go.AddComponent<engine::Image>();
        tween = &go.AddComponent<engine::TweenAlpha>();
        break;
      case 9:
        go.AddComponent<engine::Image>();
        tween = &go.AddComponent<engine::TweenFill>();
        break;
    }
    tween->duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
    tween->style = i % 2 ? engine::TweenStyle::PingPong : engine::TweenStyle::Loop;
    tween->method = methods[i % 6];
    tween->steeperCurves = i % 4 == 0;
    tweens.push_back(tween);
  }
  world.Step(kFrame);  // every tween has its first frame
  return tweens;
}

void RunFrames(benchmark::State& state, bool playing) {
  engine::World world;
  const std::vector<engine::TweenerComponent*> tweens = BuildScene(world, static_cast<int>(state.range(0)));
  for (engine::TweenerComponent* tween : tweens) tween->SetEnabled(playing);
  world.Step(kFrame);
  std::uint64_t allocated = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    world.Step(kFrame);
    allocated += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StepWithTweens(benchmark::State& state) { RunFrames(state, true); }

/// Calls a tween's per-frame hook, as the frame loop does.
struct TickAccess : engine::TweenerComponent {
  static void Tick(engine::TweenerComponent& tween) { (tween.*&TickAccess::Update)(); }
};

void TickOnly(benchmark::State& state) {
  engine::World world;
  const std::vector<engine::TweenerComponent*> tweens = BuildScene(world, static_cast<int>(state.range(0)));
  std::uint64_t allocated = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    for (engine::TweenerComponent* tween : tweens) TickAccess::Tick(*tween);
    allocated += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void StepWithTweensStopped(benchmark::State& state) { RunFrames(state, false); }

/// A tween's timing and ends, held in a plain array beside a pointer to the property it writes.
template <class Value, class Target>
struct PlainTween {
  engine::TweenerCore core;
  Value from{}, to{};
  Target* target = nullptr;
};

/// The same objects and settings as BuildScene, tweened by one plain loop per kind that writes the
/// property each kind writes (through a pointer found once), with the tweens' own easing code.
struct PlainTweens {
  std::vector<PlainTween<engine::Vector3, engine::Vector3>> vectors;  // local positions and scales
  std::vector<PlainTween<engine::Vector3, engine::Vector2>> anchored;  // UI positions
  std::vector<PlainTween<float, float>> numbers;                       // alphas and fills
  std::vector<PlainTween<float, engine::Slider>> sliders;
  std::vector<PlainTween<engine::Vector3, engine::Quaternion>> rotations;  // Euler angles

  explicit PlainTweens(const std::vector<engine::TweenerComponent*>& tweens) {
    using namespace Quorvell::Venmark;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      engine::TweenerComponent& tween = *tweens[i];
      engine::GameObject& go = tween.gameObject();
      const engine::TweenerCore core = tween;
      switch (i % 10) {
        case 0: Add(vectors, core, static_cast<TweenPosition_VM&>(tween), go.transform.localPosition); break;
        case 1: Add(anchored, core, static_cast<TweenPosition_VM&>(tween), go.transform.rect->anchoredPosition); break;
        case 2: Add(vectors, core, static_cast<TweenScale_VM&>(tween), go.transform.localScale); break;
        case 3: Add(numbers, core, static_cast<TweenAlpha_VM&>(tween), go.GetComponent<engine::CanvasGroup>()->alpha); break;
        case 4: Add(sliders, core, static_cast<TweenSlider&>(tween), *go.GetComponent<engine::Slider>()); break;
        case 5: Add(numbers, core, static_cast<TweenSpriteFill&>(tween), go.GetComponent<engine::UISprite>()->fillAmount); break;
        case 6: Add(vectors, core, static_cast<engine::TweenPosition&>(tween), go.transform.localPosition); break;
        case 7: Add(rotations, core, static_cast<engine::TweenRotation&>(tween), go.transform.localRotation); break;
        case 8: Add(numbers, core, static_cast<engine::TweenAlpha&>(tween), go.GetComponent<engine::Image>()->color.a); break;
        case 9: Add(numbers, core, static_cast<engine::TweenFill&>(tween), go.GetComponent<engine::Image>()->fillAmount); break;
      }
    }
  }

  template <class List, class Tween, class Target>
  static void Add(List& list, const engine::TweenerCore& core, const Tween& tween, Target& target) {
    list.push_back({core, tween.from, tween.to, &target});
  }

  /// Advances every tween by one frame and writes the ones that moved, kind by kind.
  void Step(float time) {
    const auto each = [time](auto& list, auto write) {
      for (auto& tween : list)
        if (tween.core.Advance(kFrame, time) != engine::TweenStep::Waiting) write(tween, tween.core.Shape(tween.core.tweenFactor()));
    };
    each(vectors, [](auto& t, float f) { *t.target = engine::Mix(t.from, t.to, f); });
    each(anchored, [](auto& t, float f) {
      const engine::Vector3 v = engine::Mix(t.from, t.to, f);
      *t.target = {v.x, v.y};
    });
    each(numbers, [](auto& t, float f) { *t.target = engine::Mix(t.from, t.to, f); });
    each(sliders, [](auto& t, float f) {
      t.target->SetValue(engine::Mix(t.from, t.to, f));
      t.target->SetEnabled(t.target->value > 0.01f);
    });
    each(rotations, [](auto& t, float f) { *t.target = engine::Quaternion::Euler(engine::Mix(t.from, t.to, f)); });
  }
};

void PlainLoopWritingProperties(benchmark::State& state) {
  engine::World world;
  PlainTweens plain(BuildScene(world, static_cast<int>(state.range(0))));
  float time = world.clock.time;
  for (auto _ : state) {
    time += kFrame;
    plain.Step(time);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// 10,000 is the load the game is held to; 1,000 shows the cost when everything stays in cache and
// 100,000 how it grows once nothing does.
BENCHMARK(StepWithTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithTweensStopped)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLoopWritingProperties)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
