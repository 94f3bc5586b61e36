#pragma once
// The engine's mixer: the sound effects playing now and one music loop, summed into mono samples.
// A sum that would pass full scale is turned down smoothly by a limiter instead of cut flat, so
// music under several effects does not crackle.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

class Mixer {
 public:
  /// Effects playing at once; a new one beyond this replaces the oldest.
  static constexpr std::size_t kMostVoices = 12;
  /// The loudest sample the mixer writes.
  static constexpr float kCeiling = 0.95f;
  /// Samples over which the limiter's gain comes back most of the way after a loud passage
  /// (about 50 ms at the device's rate): slow enough not to follow the waveform itself.
  static constexpr float kReleaseSamples = 1100;

  /// Starts `clip` at the next rendered sample.
  void Play(std::shared_ptr<const SoundClip> clip, float volume = 1);
  /// Loops `clip` as the music from its start; none stops the music.
  void SetMusic(std::shared_ptr<const SoundClip> clip, float volume = 1);
  /// Whether the music advances; it holds its place while stopped and goes on from there.
  void SetMusicRunning(bool running) { musicRunning_ = running; }
  /// The master volume, 0 to 1, over effects and music alike.
  void SetVolume(float volume);
  void SetMuted(bool muted) { muted_ = muted; }

  [[nodiscard]] float volume() const { return volume_; }
  [[nodiscard]] bool muted() const { return muted_; }
  [[nodiscard]] std::size_t voiceCount() const { return voices_.size(); }
  [[nodiscard]] bool musicRunning() const { return musicRunning_; }

  /// Writes the next samples; finished effects are dropped.
  void Render(std::span<float> out);

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    std::size_t position = 0;
    float volume = 1;
  };
  std::vector<Voice> voices_;
  /// The next output sample: the limiter recovers a little, then drops at once if the sample
  /// would pass the ceiling.
  [[nodiscard]] float Limited(float sample);

  Voice music_;
  float limiterGain_ = 1;
  bool musicRunning_ = true;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace engine
