// The mixer's limiter: a sum past full scale is turned down, not cut flat, and a quiet mix passes
// as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

std::shared_ptr<const SoundClip> Tone(float amplitude, std::size_t length) {
  auto clip = std::make_shared<SoundClip>();
  for (std::size_t i = 0; i < length; ++i)
    clip->samples.push_back(static_cast<std::int16_t>(
        std::lround(amplitude * SoundClip::kFullScale * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) / 22050))));
  return clip;
}

std::vector<float> Rendered(Mixer& mixer, std::size_t count) {
  std::vector<float> out(count);
  mixer.Render(out);
  return out;
}

TEST(MixerLimiter, MusicUnderSeveralEffectsStaysBelowFullScaleAndKeepsItsShape) {
  Mixer mixer;
  const auto tone = Tone(0.8f, 4410);
  mixer.SetMusic(tone);
  for (int i = 0; i < 4; ++i) mixer.Play(tone);  // in step with the music: the sum peaks at 4
  const std::vector<float> out = Rendered(mixer, 4410);
  float ratioLow = 1, ratioHigh = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_LT(std::abs(out[i]), 1.0f) << "sample " << i << " is at full scale";
    const float sum = 5 * tone->Sample(i);
    if (i < 100 || std::abs(sum) < 0.5f) continue;  // the first peak sets the level
    ratioLow = std::min(ratioLow, out[i] / sum);
    ratioHigh = std::max(ratioHigh, out[i] / sum);
  }
  EXPECT_LT(ratioHigh / ratioLow, 1.15f) << "the loud sum is scaled as a whole, its peaks not cut flat";
}

TEST(MixerLimiter, AQuietMixPassesUnchangedAndComesBackToFullAfterALoudBurst) {
  Mixer mixer;
  const auto quiet = Tone(0.4f, 22050);
  mixer.Play(quiet);
  const std::vector<float> before = Rendered(mixer, 2205);
  for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(before[i], quiet->Sample(i)) << "sample " << i;

  const auto burst = Tone(0.9f, 441);
  for (int i = 0; i < 3; ++i) mixer.Play(burst);
  (void)Rendered(mixer, 441);
  // A quarter second after the burst the quiet tone is at its own level again.
  (void)Rendered(mixer, 5512);
  const std::vector<float> after = Rendered(mixer, 2205);
  const std::size_t at = 2205 + 441 + 5512;
  for (std::size_t i = 0; i < after.size(); ++i)
    EXPECT_NEAR(after[i], quiet->Sample(at + i), 0.01f) << "sample " << i << " after the burst";
}

}  // namespace
}  // namespace engine
