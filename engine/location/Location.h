#pragma once
// The device's location service as the game sees it: whether the user has it on, one fix at a
// time, the last position. Providers: a fixed position (--location LAT,LNG or the "location"
// setting), one switched off and one that never gets a fix (for tests), and GeoClue 2.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/Result.h"

namespace engine {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// Degrees, as the platform reports them.
struct GeoPosition {
  float latitude = 0;
  float longitude = 0;
  bool operator==(const GeoPosition&) const = default;
};

/// One source of positions.
class LocationProvider {
 public:
  virtual ~LocationProvider() = default;
  /// Whether the user has location switched on.
  [[nodiscard]] virtual bool isEnabledByUser() const = 0;
  virtual void Start() = 0;
  [[nodiscard]] virtual LocationStatus status() = 0;
  /// The last position fixed; zeros before the first.
  [[nodiscard]] virtual GeoPosition lastPosition() const = 0;
  virtual void Stop() = 0;
};

/// Always at one place; the fix is there as soon as it starts.
class FixedLocation final : public LocationProvider {
 public:
  explicit FixedLocation(GeoPosition position) : position_(position) {}
  [[nodiscard]] bool isEnabledByUser() const override { return true; }
  void Start() override { status_ = LocationStatus::Running; }
  [[nodiscard]] LocationStatus status() override { return status_; }
  [[nodiscard]] GeoPosition lastPosition() const override { return status_ == LocationStatus::Running ? position_ : GeoPosition{}; }
  void Stop() override { status_ = LocationStatus::Stopped; }

 private:
  GeoPosition position_;
  LocationStatus status_ = LocationStatus::Stopped;
};

/// Switched off by the user until SwitchOn, then at `position`.
class SwitchedOffLocation final : public LocationProvider {
 public:
  explicit SwitchedOffLocation(GeoPosition position = {}) : fixed_(position) {}
  void SwitchOn() { on_ = true; }
  [[nodiscard]] bool isEnabledByUser() const override { return on_; }
  void Start() override {
    if (on_) fixed_.Start();
  }
  [[nodiscard]] LocationStatus status() override { return on_ ? fixed_.status() : LocationStatus::Stopped; }
  [[nodiscard]] GeoPosition lastPosition() const override { return fixed_.lastPosition(); }
  void Stop() override { fixed_.Stop(); }

 private:
  FixedLocation fixed_;
  bool on_ = false;
};

/// Switched on, but never gets a fix.
class NeverFixingLocation final : public LocationProvider {
 public:
  [[nodiscard]] bool isEnabledByUser() const override { return true; }
  void Start() override { status_ = LocationStatus::Initializing; }
  [[nodiscard]] LocationStatus status() override { return status_; }
  [[nodiscard]] GeoPosition lastPosition() const override { return {}; }
  void Stop() override { status_ = LocationStatus::Stopped; }

 private:
  LocationStatus status_ = LocationStatus::Stopped;
};

/// The process's location provider.
class Location {
 public:
  /// The provider in force; made on first use: GeoClue 2 when it runs, else one switched off
  /// (with a log line that says how to give a position).
  [[nodiscard]] static LocationProvider& Provider();
  static void SetProvider(std::unique_ptr<LocationProvider> provider);
  /// Whether any position can come: a provider was given, or GeoClue 2 runs.
  [[nodiscard]] static bool HasSource();
  /// Reads "LAT,LNG" in degrees with a decimal point ("30.27,-97.74"); for anything else the error
  /// says what is wrong.
  [[nodiscard]] static Result<GeoPosition> ParsePosition(std::string_view text);
};

}  // namespace engine

ENGINE_ENUM(engine::LocationStatus, Stopped, Initializing, Running, Failed)
