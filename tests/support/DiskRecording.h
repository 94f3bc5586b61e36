#pragma once
// A world's sound recorded through SDL's disk driver, one frame's worth of samples per stepped
// frame. SDL may write a buffer or two of silence before the device starts taking the frames', so
// a test measures times from a sound it knows, not from the file's start.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/World.h"

namespace bt::testing {

class DiskRecording {
 public:
  static constexpr double kRate = engine::Audio::kRate;
  /// At most this much silence before the recording proper: two device buffers.
  static constexpr std::size_t kEarlySilence = 2 * 512 + 8;

  explicit DiskRecording(std::filesystem::path file) : file_(std::move(file)) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // the device waits for the frames, not for a clock
  }
  /// The world's sound closes with the world.
  ~DiskRecording() {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  }
  DiskRecording(const DiskRecording&) = delete;
  DiskRecording& operator=(const DiskRecording&) = delete;

  /// Opens `world`'s sound on the disk driver; the recording starts with its next frame.
  void Start(engine::World& world) {
    world_ = &world;
    audio_ = &world.Service<engine::Audio>();
    ASSERT_TRUE(audio_->Open({.followFrames = true}));
    start_ = world.clock.unscaledTime;
  }
  /// Samples recorded so far: a sound made in the next frame starts here.
  [[nodiscard]] std::size_t Recorded() const {
    return static_cast<std::size_t>((world_->clock.unscaledTime - start_) * kRate);
  }
  /// Everything the device wrote, once it has played all that was made.
  std::vector<float> Finish() {
    EXPECT_TRUE(audio_->Drain(std::chrono::seconds(20)));
    audio_->Close();
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(file_) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
  }

  /// The first sample that is not silent from `from` on (the size when there is none).
  /// A clip's samples from -1 to 1, as the mixer plays them.
  [[nodiscard]] static std::vector<float> SamplesOf(const engine::SoundClip& clip) {
    std::vector<float> samples(clip.samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = clip.Sample(i);
    return samples;
  }
  [[nodiscard]] static std::size_t Onset(const std::vector<float>& samples, std::size_t from = 0) {
    while (from < samples.size() && samples[from] == 0) ++from;
    return from;
  }
  /// Where `clip`, played at `volume`, starts in `samples` at or after `from`: the first place whose
  /// next samples are the clip's own (it must sound alone there); none when it is not heard.
  [[nodiscard]] static std::optional<std::size_t> Find(const std::vector<float>& samples, const std::vector<float>& clip,
                                                       float volume, std::size_t from = 0) {
    const std::size_t lead = Onset(clip);
    const std::size_t compared = std::min<std::size_t>(256, clip.size() - std::min(lead, clip.size()));
    if (compared == 0) return std::nullopt;
    for (std::size_t at = Onset(samples, from); at + compared <= samples.size(); at = Onset(samples, at + 1)) {
      bool same = true;
      for (std::size_t k = 0; k < compared && same; ++k) same = std::abs(samples[at + k] - clip[lead + k] * volume) < 1e-4f;
      if (same) return at;
    }
    return std::nullopt;
  }
  /// Root mean square of the samples from `from` to `to` seconds after sample `origin`.
  [[nodiscard]] static double Loudness(const std::vector<float>& samples, std::size_t origin, double from, double to) {
    const auto begin = origin + static_cast<std::size_t>(from * kRate);
    const auto end = origin + static_cast<std::size_t>(to * kRate);
    EXPECT_LE(end, samples.size()) << "the recording is too short";
    double sum = 0;
    for (std::size_t i = begin; i < std::min(end, samples.size()); ++i) sum += samples[i] * samples[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
  }

 private:
  std::filesystem::path file_;
  engine::World* world_ = nullptr;
  engine::Audio* audio_ = nullptr;
  double start_ = 0;
};

}  // namespace bt::testing
