/*
 * Sums the playing effects and the music loop into a mono block, then applies master volume and
 * the limiter sample by sample. Positions persist between Render calls, so consecutive blocks join
 * without a seam.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mixer::Play(std::shared_ptr<const SoundClip> clip, float volume) {
  if (!clip || clip->samples.empty()) return;
  if (voices_.size() >= kMostVoices) voices_.erase(voices_.begin());
  voices_.push_back({std::move(clip), 0, volume});
}

void Mixer::SetMusic(std::shared_ptr<const SoundClip> clip, float volume) {
  music_ = {clip && !clip->samples.empty() ? std::move(clip) : nullptr, 0, volume};
}

void Mixer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& v : voices_) {
    const SoundClip& clip = *v.clip;
    // Cannot underflow: empty clips are refused by Play and finished voices are erased below.
    const std::size_t n = std::min(out.size(), clip.samples.size() - v.position);
    for (std::size_t i = 0; i < n; ++i) out[i] += clip.Sample(v.position + i) * v.volume;
    v.position += n;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  if (music_.clip && musicRunning_) {
    const SoundClip& clip = *music_.clip;
    for (float& sample : out) {
      sample += clip.Sample(music_.position) * music_.volume;
      if (++music_.position == clip.samples.size()) music_.position = 0;
    }
  }
  // Muting only zeroes the gain, so effects and music keep advancing.
  const float gain = muted_ ? 0.0f : volume_;
  for (float& sample : out) sample = Limited(sample * gain);
}

float Mixer::Limited(float sample) {
  limiterGain_ += (1 - limiterGain_) / kReleaseSamples;
  const float level = std::abs(sample);
  // From a gain of 1, a sample of 1.9 drops it to 0.5 and comes out at 0.95.
  if (level * limiterGain_ > kCeiling) limiterGain_ = kCeiling / level;
  return sample * limiterGain_;
}

}  // namespace engine
