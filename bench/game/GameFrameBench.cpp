// Every frame of whole seeded playthroughs of `Scenes/Game`, as the bot plays them: the start menu,
// panels and fades, minigames from their load to their end, the end scene and the next run, with
// the local account backend running as the game starts it. Frames are 1/60 s of game time, timed
// one by one around the world's step, drawn by the software renderer (at 1280x720 and 1920x1080)
// or not drawn at all (the display closed, as in an autoplay run). Each frame's heap allocations on
// the frame's thread are counted. A frame of a scene load (a minigame template requested, arriving,
// instantiated, and the frame that starts its components) is kept apart from the others.
//
// With BENCH_ALLOCATION_STACKS=N in the environment, the N most frequent call stacks of the
// allocations outside a load are printed at the end, as "file+0xoffset" lines for addr2line.
//
// One iteration plays the same two runs: skill 0.9 (usually a completed bridge) and then 0.5
// (usually a game over). The counters are percentiles over every frame of both.
//
// BENCH_FRAME_TRACE=file writes a line per frame of the last repetition: its start on the
// monotonic clock (to cut a `perf record -k CLOCK_MONOTONIC` down to one frame), its time, the
// part of it spent before drawing, its allocations, whether it is a load frame, and the minigame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "bench/engine/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Services.h"
#include "src/autoplay/Autopilot.h"
#include "src/game/GameManager.h"
#include "src/minigames/MiniGameBase.h"
#include "src/net/EmbeddedBackend.h"

namespace {

constexpr float kFrameSeconds = app::Application::headlessFrameSeconds;
constexpr std::uint64_t kSeed = 7;
constexpr float kSkills[] = {0.9f, 0.5f};

/// Call stacks of the allocations in frames outside a load, when asked for.
class AllocationStacks {
 public:
  AllocationStacks() {
    const char* wanted = std::getenv("BENCH_ALLOCATION_STACKS");
    printed_ = wanted ? std::atoi(wanted) : 0;
  }
  [[nodiscard]] bool wanted() const { return printed_ > 0; }

  void Keep() {
    bench::RecordAllocationStacks(false);
    ++frame_;
    for (const bench::AllocationStack& stack : bench::RecordedAllocationStacks()) {
      Count& count = counts_[std::vector<void*>(stack.frames, stack.frames + stack.depth)];
      ++count.allocations;
      if (count.lastFrame != frame_) ++count.frames;
      count.lastFrame = frame_;
    }
  }

  void Print() const {
    std::vector<std::pair<Count, const std::vector<void*>*>> ranked;
    for (const auto& [stack, count] : counts_) ranked.emplace_back(count, &stack);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first.allocations > b.first.allocations; });
    if (ranked.size() > static_cast<std::size_t>(printed_)) ranked.resize(static_cast<std::size_t>(printed_));
    for (const auto& [count, stack] : ranked) {
      std::printf("== %ld allocations in %ld frames at:\n", count.allocations, count.frames);
      for (void* frame : *stack) std::printf("  %s\n", bench::Where(frame).c_str());
    }
  }

 private:
  struct Count {
    long allocations = 0;
    long frames = 0;
    long lastFrame = 0;
  };
  int printed_ = 0;
  long frame_ = 0;
  std::map<std::vector<void*>, Count> counts_;
};

struct FrameRecord {
  double milliseconds;
  std::uint64_t allocations;
  bool load;
  std::chrono::steady_clock::time_point begin;
  double millisecondsBeforeDrawing;
  std::string minigame;  // only when tracing
};

/// The game as `bridgetrades --headless` starts it on a new data folder, backend included.
class Playthrough {
 public:
  Playthrough(int width, int height, bool draw, AllocationStacks& stacks) : stacks_(stacks), backend_(Quorvell::Net::EmbeddedBackend::StartUnlessConfigured()) {
    app::AppOptions options;
    options.headless = true;
    options.speedMax = true;
    options.width = width;
    options.height = height;
    options.scene = "Scenes/Game";
    application_ = std::make_unique<app::Application>(options);
    application_->Start();
    if (draw)
      application_->world().Service<engine::RenderPipeline>().drawEveryFrame = true;
    else
      application_->display().Close();
    // Added after the pipeline's own, so it runs last before the frame is drawn.
    application_->world().AddSystem(engine::FramePhase::LateUpdate, [this] { drawingBegins_ = std::chrono::steady_clock::now(); });
  }

  /// Plays one run at each skill, appending a record of every frame to `frames`; false when a
  /// run did not reach its end scene.
  [[nodiscard]] bool PlayRuns(std::vector<FrameRecord>& frames, bool trace) {
    autoplay::AutoplayOptions bot;
    bot.seed = kSeed;
    bot.stepWorld = [this, &frames, trace](float seconds) {
      for (float done = 0; done + kFrameSeconds / 2 < seconds; done += kFrameSeconds) frames.push_back(TimedFrame(trace));
    };
    autoplay::Autopilot pilot(application_->world(), bot);
    int run = 0;
    for (float skill : kSkills) {
      const autoplay::RunRecord record = pilot.PlayRun(++run, skill, nullptr);
      if (record.endReason != "game over" && record.endReason != "bridge complete") return false;
    }
    return true;
  }

 private:
  [[nodiscard]] static const MiniGameBase* CurrentMinigame() {
    const GameManager* manager = GameManager::instance.Get();
    return manager ? manager->currentMinigame.Get() : nullptr;
  }

  /// One frame, after any outstanding load or answer has landed (untimed, as the bot waits, so
  /// that a seed plays the same whatever the machine's speed).
  FrameRecord TimedFrame(bool trace) {
    engine::World& world = application_->world();
    if (world.HasPendingAsyncWork()) world.WaitForAsyncWork(std::chrono::milliseconds(1000));
    const auto& resources = world.Service<engine::Resources>();
    const bool templateArriving = resources.Pending();
    const MiniGameBase* minigameBefore = CurrentMinigame();
    if (stacks_.wanted()) bench::RecordAllocationStacks(true);
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    const auto begin = std::chrono::steady_clock::now();
    drawingBegins_ = begin;
    world.Step(kFrameSeconds);
    const auto end = std::chrono::steady_clock::now();
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
    bench::RecordAllocationStacks(false);
    const bool instantiated = CurrentMinigame() != minigameBefore && CurrentMinigame() != nullptr;
    const bool load = firstFrame_ || templateArriving || resources.Pending() || instantiated || startingLoaded_;
    if (!load && allocations > 0 && stacks_.wanted()) stacks_.Keep();
    firstFrame_ = false;
    startingLoaded_ = instantiated;
    const auto milliseconds = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    const MiniGameBase* minigame = trace ? CurrentMinigame() : nullptr;
    return {milliseconds(begin, end), allocations, load, begin, milliseconds(begin, drawingBegins_),
            minigame ? minigame->gameObject().name : std::string()};
  }

  AllocationStacks& stacks_;
  engine::ScopedTestServices services_{kSeed};
  std::unique_ptr<Quorvell::Net::EmbeddedBackend> backend_;
  std::unique_ptr<app::Application> application_;
  bool firstFrame_ = true;
  bool startingLoaded_ = false;  // the next frame starts the components of a minigame just built
  std::chrono::steady_clock::time_point drawingBegins_;
};

[[nodiscard]] double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

void Report(benchmark::State& state, const std::vector<FrameRecord>& frames) {
  std::vector<double> all, outsideLoads;
  double allocations = 0, loadAllocations = 0, allocatingFrames = 0, loadFrames = 0;
  for (const FrameRecord& frame : frames) {
    all.push_back(frame.milliseconds);
    if (frame.load) {
      ++loadFrames;
      loadAllocations += static_cast<double>(frame.allocations);
      continue;
    }
    outsideLoads.push_back(frame.milliseconds);
    allocations += static_cast<double>(frame.allocations);
    allocatingFrames += frame.allocations > 0 ? 1 : 0;
  }
  const double others = static_cast<double>(outsideLoads.size());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = Percentile(all, 0.50);
  state.counters["p90_ms"] = Percentile(all, 0.90);
  state.counters["p99_ms"] = Percentile(all, 0.99);
  state.counters["worst_ms"] = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
  state.counters["worst_outside_load_ms"] = outsideLoads.empty() ? 0 : *std::max_element(outsideLoads.begin(), outsideLoads.end());
  state.counters["allocs_per_frame"] = others > 0 ? allocations / others : 0;
  state.counters["allocating_frames"] = allocatingFrames;
  state.counters["load_frames"] = loadFrames;
  state.counters["allocs_per_load_frame"] = loadFrames > 0 ? loadAllocations / loadFrames : 0;
}

void WriteTrace(const char* file, const std::vector<FrameRecord>& frames) {
  std::ofstream out(file);
  out << "frame start_s ms before_drawing_ms allocations load minigame\n";
  out.precision(9);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameRecord& f = frames[i];
    const double start = std::chrono::duration<double>(f.begin.time_since_epoch()).count();
    out << i << ' ' << std::fixed << start << ' ' << f.milliseconds << ' ' << f.millisecondsBeforeDrawing << ' ' << f.allocations << ' '
        << f.load << ' ' << (f.minigame.empty() ? "-" : f.minigame) << '\n';
  }
}

void PlayedFrames(benchmark::State& state, bool draw) {
  engine::Log::SetPrinting(false);
  std::vector<FrameRecord> frames;
  AllocationStacks stacks;
  const char* trace = std::getenv("BENCH_FRAME_TRACE");
  for (auto _ : state) {
    state.PauseTiming();
    frames.clear();
    frames.reserve(1 << 16);
    Playthrough game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), draw, stacks);
    state.ResumeTiming();
    if (!game.PlayRuns(frames, trace != nullptr)) {
      state.SkipWithError("a run did not reach its end scene");
      break;
    }
  }
  Report(state, frames);
  stacks.Print();
  if (trace) WriteTrace(trace, frames);
  engine::Log::SetPrinting(true);
}

void BM_PlaythroughFrames(benchmark::State& state) { PlayedFrames(state, true); }
void BM_PlaythroughFramesUndrawn(benchmark::State& state) { PlayedFrames(state, false); }

// Each repetition is one playthrough of about 15,000 frames: the same seeded runs, so repetitions
// differ only by noise, and three are enough (drawn, a playthrough takes 20 to 50 s).
BENCHMARK(BM_PlaythroughFrames)->Args({1280, 720})->Args({1920, 1080})->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaythroughFramesUndrawn)->Args({1280, 720})->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
