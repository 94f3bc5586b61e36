// One headless frame of the sample scene at 1280x720: update and software render.
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

app::AppOptions SampleOptions() {
  app::AppOptions options;
  options.headless = true;
  options.speedMax = true;
  options.width = 1280;
  options.height = 720;
  options.scene = "Scenes/Sample";
  return options;
}

/// A grid of `count` small widgets over the sample's canvas: sliced images and labels by turns.
void AddWidgets(engine::World& world, int count) {
  engine::GameObject* canvas = world.FindObject("/Canvas");
  for (int i = 0; i < count; ++i) {
    engine::GameObject& go = world.CreateObject("Widget" + std::to_string(i), &canvas->transform);
    go.transform.rect = engine::RectLayout{{0, 0}, {0, 0}, {0, 0}, {60, 28},
                                           {static_cast<float>(10 + (i % 20) * 63), static_cast<float>(10 + (i / 20) * 34)}};
    if (i % 2 == 0) {
      auto& image = go.AddComponent<engine::Image>();
      image.sprite = "Sample/Widgets#Button";
      image.type = engine::ImageType::Sliced;
    } else {
      auto& text = go.AddComponent<engine::Text>();
      text.text = "Item " + std::to_string(i);
      text.fontSize = 16;
    }
  }
}

void RunFrames(benchmark::State& state, int extraWidgets) {
  engine::Log::SetPrinting(false);
  app::Application application(SampleOptions());
  application.Start();
  // A headless run at full speed draws only what it saves; these frames are drawn as on screen.
  application.world().Service<engine::RenderPipeline>().drawEveryFrame = true;
  AddWidgets(application.world(), extraWidgets);
  application.Frame();  // first frame: uploads pictures and renders the texts once
  for (auto _ : state) application.Frame();
  engine::Log::SetPrinting(true);
}

void BM_SampleFrame(benchmark::State& state) { RunFrames(state, 0); }
void BM_SampleFrameWith200Widgets(benchmark::State& state) { RunFrames(state, 200); }

BENCHMARK(BM_SampleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleFrameWith200Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
