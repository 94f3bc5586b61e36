#pragma once
// The world's sound: clips by resource path ("Sounds/Tap" is Sounds/Tap.wav under the assets),
// mixed each frame and played through the platform's audio device. Until Open it is silent: plays
// are dropped, so headless runs and tests make no sound unless they ask for it.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/audio/Mixer.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

class World;

struct AudioOptions {
  /// The device plays exactly the samples the frames made, one frame's worth per frame of real
  /// (unscaled) time, and waits for them: a stepped or headless run is recorded as its clock saw
  /// it. Off, the mix keeps a short lead on a real device and a late frame leaves a gap instead.
  bool followFrames = false;
};

class Audio {
 public:
  static constexpr int kRate = 22050;

  explicit Audio(World& world);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the audio device; false, with a log line, when there is none: the game then plays on
  /// without sound.
  bool Open(const AudioOptions& options = {});
  /// Stops the device; what is still queued for it is dropped.
  void Close();
  [[nodiscard]] bool isOpen() const { return device_.isOpen(); }

  /// Plays the clip at `path` from this frame; a clip that cannot be read is logged once.
  void Play(std::string_view path, float volume = 1);
  /// Loops the clip at `path` as the music. It holds while the clock's time scale is 0.
  void PlayMusic(std::string_view path, float volume = 1);
  void StopMusic();
  /// Master volume, 0 to 1.
  void SetVolume(float volume) { mixer_.SetVolume(volume); }
  void SetMuted(bool muted) { mixer_.SetMuted(muted); }
  [[nodiscard]] float volume() const { return mixer_.volume(); }
  [[nodiscard]] bool muted() const { return mixer_.muted(); }
  [[nodiscard]] bool musicRunning() const { return mixer_.musicRunning(); }

  /// Waits until the device has played every sample made so far, for at most `limit`; whether it
  /// did. A recording (followFrames) is complete on disk once this returns true.
  bool Drain(std::chrono::milliseconds limit);

 private:
  /// The frame's samples into the queue the device takes from (a Render system).
  void MixFrame();
  /// The device's next samples from the queue (on the device's thread).
  void Fill(float* out, int count);
  [[nodiscard]] std::shared_ptr<const SoundClip> Clip(std::string_view path);

  World& world_;
  int system_ = 0;
  AudioOptions options_;
  Mixer mixer_;
  double owedSamples_ = 0;
  std::vector<float> frameMix_;
  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> clips_;

  // Shared with the device's thread.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<float> queue_;
  bool flushing_ = false;
  bool closing_ = false;
  // Samples made by the frames, taken by the device, and written out by it (all it took before
  // its latest request).
  std::size_t made_ = 0;
  std::size_t taken_ = 0;
  std::size_t written_ = 0;

  AudioDevice device_;  // last: closed first, while the queue it reads is still there
};

/// Plays the clip at `path` on the current world's sound (nothing when it is closed).
void PlaySound(std::string_view path, float volume = 1);

}  // namespace engine
