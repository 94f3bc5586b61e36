/*
 * Mixes the world's sound on the frame thread and hands it to the device thread through a locked
 * queue. Play and PlayMusic look a clip up once and give it to the mixer; MixFrame renders a batch
 * each frame and appends it to the queue, and Fill empties the queue into the device's buffers.
 * The counters made_, taken_ and written_ follow samples along that path, so Drain can tell when
 * they have all been written out. One condition variable wakes both sides.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kDeviceSamples = 512;
// A recording that falls this far behind holds the frames back until the device catches up, for
// at most kLongestWait a frame.
constexpr std::size_t kLongestBacklog = 2 * Audio::kRate;
constexpr auto kLongestWait = std::chrono::seconds(1);

}  // namespace

Audio::Audio(World& world) : world_(world) {
  system_ = world_.AddSystem(FramePhase::Render, [this] { MixFrame(); });
}

Audio::~Audio() {
  Close();
  world_.RemoveSystem(system_);
}

bool Audio::Open(const AudioOptions& options) {
  Close();
  options_ = options;
  // Close has stopped any earlier device and the new one has not begun, so these are reset without
  // the lock.
  closing_ = false;
  flushing_ = false;
  made_ = taken_ = written_ = 0;
  owedSamples_ = 0;
  if (auto opened = device_.Open(kRate, kDeviceSamples, [this](float* out, int count) { Fill(out, count); }); !opened) {
    Log::Warning("playing without sound: " + opened.error());
    return false;
  }
  return true;
}

void Audio::Close() {
  if (!isOpen()) return;
  {
    // The flag ends a wait in Fill, and the lock is let go before the device closes because Fill
    // needs it to return.
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  device_.Close();
  std::lock_guard lock(mutex_);
  queue_.clear();
}

std::shared_ptr<const SoundClip> Audio::Clip(std::string_view path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  std::shared_ptr<const SoundClip> clip;
  const auto file = world_.Service<Resources>().Locate(path, {".wav"});
  if (file.empty()) {
    Log::Error("no sound file for \"" + std::string(path) + "\"");
  } else if (auto loaded = LoadSoundClip(file, kRate)) {
    clip = std::make_shared<const SoundClip>(std::move(*loaded));
  } else {
    Log::Error(loaded.error());
  }
  // A failed load is stored too, as null, so later plays neither reload nor log again; the mixer
  // ignores a null clip.
  clips_.emplace(std::string(path), clip);
  return clip;
}

void Audio::Play(std::string_view path, float volume) {
  if (isOpen()) mixer_.Play(Clip(path), volume);
}

void Audio::PlayMusic(std::string_view path, float volume) {
  if (isOpen()) mixer_.SetMusic(Clip(path), volume);
}

void Audio::StopMusic() { mixer_.SetMusic(nullptr); }

void Audio::MixFrame() {
  if (!isOpen()) return;
  mixer_.SetMusicRunning(world_.clock.timeScale > 0);
  const double frameSamples = static_cast<double>(world_.clock.unscaledDeltaTime) * kRate;
  std::size_t count = 0;
  if (options_.followFrames) {
    // The fraction of a sample is carried over so that rounding never adds up to drift: a 1/60 s
    // frame is 367.5 samples, giving about 367, then 368.
    owedSamples_ += frameSamples;
    count = static_cast<std::size_t>(std::floor(owedSamples_));
    owedSamples_ -= static_cast<double>(count);
  } else {
    // Topped up to two device buffers past this frame: enough for a frame that comes late.
    std::size_t queued = 0;
    {
      std::lock_guard lock(mutex_);
      queued = queue_.size();
    }
    // With 512-sample buffers and a 1/60 s frame this is 1391, so 1000 queued samples call for 391
    // more.
    const auto wanted = static_cast<std::size_t>(2 * device_.bufferSamples() + frameSamples);
    count = queued < wanted ? wanted - queued : 0;
  }
  frameMix_.resize(count);
  // Rendered before taking the lock, so the device thread is not held up by mixing.
  mixer_.Render(frameMix_);
  std::unique_lock lock(mutex_);
  if (options_.followFrames)
    changed_.wait_for(lock, kLongestWait, [this] { return closing_ || queue_.size() < kLongestBacklog; });
  queue_.insert(queue_.end(), frameMix_.begin(), frameMix_.end());
  made_ += count;
  lock.unlock();
  changed_.notify_all();
}

void Audio::Fill(float* out, int count) {
  const auto wanted = static_cast<std::size_t>(count);
  std::unique_lock lock(mutex_);
  // The device writes a buffer out before it asks for the next one.
  written_ = taken_;
  changed_.notify_all();
  // A recording waits for the frames however slow they come: a gap would shift all that follows.
  if (options_.followFrames)
    changed_.wait(lock, [&] { return closing_ || queue_.size() >= wanted || (flushing_ && !queue_.empty()); });
  // A short queue is padded with silence: 200 samples for a request of 512 leave 312 zeros. Only
  // the real ones count in taken_, otherwise it would overtake made_.
  const std::size_t taken = std::min(wanted, queue_.size());
  std::copy_n(queue_.begin(), taken, out);
  std::fill(out + taken, out + count, 0.0f);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
  taken_ += taken;
  // Once the tail is out, a recording goes back to waiting for full buffers.
  if (queue_.empty()) flushing_ = false;
  lock.unlock();
  changed_.notify_all();
}

bool Audio::Drain(std::chrono::milliseconds limit) {
  if (!isOpen()) return true;
  std::unique_lock lock(mutex_);
  // Lets Fill take a last buffer that is only partly full; written_ reaches made_ only at the
  // request after it.
  flushing_ = true;
  changed_.notify_all();
  return changed_.wait_for(lock, limit, [this] { return written_ == made_; });
}

void PlaySound(std::string_view path, float volume) {
  if (!World::HasCurrent()) return;
  if (Audio* audio = World::Current().FindService<Audio>()) audio->Play(path, volume);
}

}  // namespace engine
