// Frame cost and steady-state heap allocations of the engine core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/engine/AllocationCounter.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;

/// The every-frame work of a typical small behaviour.
class Spinner : public engine::Component {
 public:
  float speed = 90;
  float angle = 0;

 protected:
  void Update() override { angle += speed * engine::Time().deltaTime; }
};

/// Holds routines that wait on game time.
class Waiter : public engine::Component {
 public:
  int wakeUps = 0;
  engine::Routine WaitLoop(float seconds) {
    for (;;) {
      co_await engine::WaitForSeconds(seconds);
      ++wakeUps;
    }
  }
};

/// Runs `frames` frames and reports time per frame and heap allocations per frame.
void RunFrames(benchmark::State& state, engine::World& world) {
  for (int i = 0; i < 10; ++i) world.Step(frameTime);  // past every first-frame start-up
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) world.Step(frameTime);
  const auto allocations = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

/// Nanoseconds of a frame per item, for the scaling rows (1k, 10k, 100k).
void CountPerItem(benchmark::State& state) {
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Frame_UpdateComponents(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("Spinner").AddComponent<Spinner>();
  RunFrames(state, world);
  CountPerItem(state);
}
BENCHMARK(BM_Frame_UpdateComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Long waits: no routine resumes. They wait in a queue ordered by due time, so a frame should
// cost the same however many wait: the figure is the whole frame's time, not a share per routine.
void BM_Frame_WaitingRoutines(benchmark::State& state) {
  engine::World world;
  Waiter& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) waiter.StartRoutine(waiter.WaitLoop(1e6f));
  RunFrames(state, world);
}
BENCHMARK(BM_Frame_WaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Short staggered waits: a few routines resume and wait again every frame.
void BM_Frame_1000CyclingRoutines(benchmark::State& state) {
  engine::World world;
  Waiter& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
  for (int i = 0; i < 1000; ++i) waiter.StartRoutine(waiter.WaitLoop(0.1f + 0.001f * static_cast<float>(i % 400)));
  RunFrames(state, world);
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["resumes/frame"] = benchmark::Counter(waiter.wakeUps / static_cast<double>(state.iterations() + 10));
}
BENCHMARK(BM_Frame_1000CyclingRoutines)->Unit(benchmark::kMicrosecond);

/// A template of `count` objects: a root with rows of children, each with a component.
std::string TemplateOf(int count) {
  std::string rows;
  int made = 1;
  for (int row = 0; made < count; ++row) {
    std::string children;
    const int inRow = std::min(19, count - made - 1);
    for (int i = 0; i < inRow; ++i)
      children += std::string(i ? "," : "") + R"({"name": "Cell)" + std::to_string(i) + R"(", "position": [)" +
                  std::to_string(i) + R"(, 0, 0], "components": [{"type": "Spinner", "speed": 45}]})";
    rows += std::string(row ? "," : "") + R"({"name": "Row)" + std::to_string(row) +
            R"(", "components": [{"type": "Spinner"}], "children": [)" + children + "]}";
    made += inRow + 1;
  }
  return R"({"name": "Board", "children": [)" + rows + "]}";
}

void BM_Instantiate_200ObjectTemplate(benchmark::State& state) {
  engine::World world;
  const auto folder = std::filesystem::temp_directory_path() / ("bt-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Board.json") << TemplateOf(200);
  auto& resources = world.Service<engine::Resources>();
  resources.root = folder;
  const auto parsed = resources.LoadTemplate("Board");
  {
    engine::GameObject& probe = engine::Instantiate(world, *parsed);
    int objects = 0;
    const auto count = [&](auto& self, const engine::GameObject& o) -> void {
      ++objects;
      for (const auto& child : o.transform.children()) self(self, *child);
    };
    count(count, probe);
    state.counters["objects"] = objects;
    engine::Destroy(probe);
    world.Step(frameTime);
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    engine::GameObject& board = engine::Instantiate(world, *parsed);
    allocations += bench::AllocationCount() - before;
    state.PauseTiming();
    engine::Destroy(board);
    world.Step(frameTime);
    state.ResumeTiming();
  }
  state.counters["allocs/instantiate"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Instantiate_200ObjectTemplate)->Unit(benchmark::kMicrosecond);

ENGINE_COMPONENT(Spinner) { type.Field("speed", &Spinner::speed); }
[[maybe_unused]] const bool spinnerRegistered = (engine::Register<Spinner>(), true);

}  // namespace
