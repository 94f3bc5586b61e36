#pragma once
// A world with the location components over a real local backend (its geocoding table), frames
// stepped by hand, and a recorder standing in for the overlay's location windows.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/location/Location.h"
#include "engine/services/Services.h"
#include "src/location/GetZipCode.h"
#include "src/location/LocationService.h"
#include "tests/net/AccountLayerReset.h"
#include "tests/net/LocalDeployment.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {

/// Counts the windows the location step asked for.
struct RecordingWindows final : Quorvell::Net::LocationWindows {
  int permissionWindows = 0;
  int servicesOffWindows = 0;
  void ShowLocationPermissionWindow() override { ++permissionWindows; }
  void ShowLocationServicesOffWindow() override { ++servicesOffWindows; }
};

class LocationTest : public ::testing::Test {
 protected:
  LocationTest() {
    ResetAccountLayer();
    ApplyLocalDeployment(backend);
    Quorvell::Net::LocationService::windows = &windows;
    engine::GameObject& object = world.CreateObject("Location");
    service = &object.AddComponent<Quorvell::Net::LocationService>();
    zip = &object.AddComponent<Quorvell::Net::GetZipCode>();
  }
  ~LocationTest() override {
    Quorvell::Net::LocationService::windows = nullptr;
    engine::Location::SetProvider(nullptr);
    ResetAccountLayer();
  }

  /// Steps frames of `seconds` until `done` holds; false when it did not within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600, float seconds = 1.0f / 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (engine::HttpClient::Instance().Pending()) engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(20));
      world.Step(seconds);
    }
    return done();
  }
  void GrantPermission() { engine::Settings().SetInt("LocationPermission", 1); }
  void PlaceAt(float latitude, float longitude) {
    engine::Location::SetProvider(std::make_unique<engine::FixedLocation>(engine::GeoPosition{latitude, longitude}));
  }
  [[nodiscard]] bool ZipFound() const { return zip->zipCodeFromLocationServices != "-1"; }

  engine::LogCapture log;
  engine::ScopedTestServices services;
  TestBackend backend;
  engine::World world;
  RecordingWindows windows;
  Quorvell::Net::LocationService* service = nullptr;
  Quorvell::Net::GetZipCode* zip = nullptr;
};

}  // namespace bt::testing
