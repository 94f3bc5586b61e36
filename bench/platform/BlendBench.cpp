// Blending a half-transparent RGBA picture over a 1280x720 screen: SDL's software blitter against
// the engine's own loop (PixelBlend.h), per pixel. Half the picture's rows are clear or opaque and
// half vary pixel by pixel, as sprites and panels do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/platform/PixelBlend.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::vector<std::uint8_t> Picture() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = static_cast<std::uint8_t>(x + y);
      p[3] = y % 4 == 0 ? 0 : y % 4 == 1 ? 255 : static_cast<std::uint8_t>(x * 7 + y);
    }
  return pixels;
}

void BM_BlendPerPixel_Sdl(benchmark::State& state) {
  std::vector<std::uint8_t> pixels = Picture();
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    benchmark::DoNotOptimize(screen->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_BlendPerPixel_Sdl);

void BM_BlendPerPixel_Engine(benchmark::State& state) {
  const std::vector<std::uint8_t> pixels = Picture();
  std::vector<std::uint8_t> screen(pixels.size(), 40);
  for (auto _ : state) {
    engine::BlendOver({pixels.data(), kWidth * 4}, {screen.data(), kWidth * 4, kWidth, kHeight}, 255);
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BlendPerPixel_Engine);

}  // namespace
