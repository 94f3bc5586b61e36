// 10,000 running tweens of mixed kinds, one frame per iteration, with the heap allocations made
// during each frame counted by a replaced global operator new.
//
// StepWithTweens and StepWithTweensStopped run the same scene, once with every tween playing and
// once with every tween disabled; the difference is what the tweens cost inside a whole frame.
// TickOnly calls the tweens' per-frame tick in a plain loop, without the rest of the frame.
// PlainArray advances and eases the same settings held in a plain array, with the tweens' own
// easing code: the floor a tween frame is measured against.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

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

std::atomic<long long> allocations{0};

}  // namespace

// Kept out of line: inlined, the compiler pairs these with the library's own and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = allocations.load(std::memory_order_relaxed);
    world.Step(kFrame);
    allocated += allocations.load(std::memory_order_relaxed) - before;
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
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = allocations.load(std::memory_order_relaxed);
    for (engine::TweenerComponent* tween : tweens) TickAccess::Tick(*tween);
    allocated += allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void StepWithTweensStopped(benchmark::State& state) { RunFrames(state, false); }

void PlainArray(benchmark::State& state) {
  const engine::TweenMethod methods[] = {engine::TweenMethod::Linear, engine::TweenMethod::EaseIn, engine::TweenMethod::EaseOut,
                                         engine::TweenMethod::EaseInOut, engine::TweenMethod::BounceIn, engine::TweenMethod::BounceOut};
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<engine::TweenerCore> cores(count);
  std::vector<float> shown(count);
  for (std::size_t i = 0; i < count; ++i) {
    cores[i].duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
    cores[i].style = i % 2 ? engine::TweenStyle::PingPong : engine::TweenStyle::Loop;
    cores[i].method = methods[i % 6];
    cores[i].steeperCurves = i % 4 == 0;
  }
  float time = 0;
  for (auto _ : state) {
    time += kFrame;
    for (std::size_t i = 0; i < count; ++i)
      if (cores[i].Advance(kFrame, time) != engine::TweenStep::Waiting) shown[i] = cores[i].Shape(cores[i].tweenFactor());
    benchmark::DoNotOptimize(shown.data());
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
BENCHMARK(PlainArray)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
