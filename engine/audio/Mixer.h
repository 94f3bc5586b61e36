#pragma once
// The engine's mixer: the sound effects playing now and one music loop, summed into mono samples.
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
  Voice music_;
  bool musicRunning_ = true;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace engine
