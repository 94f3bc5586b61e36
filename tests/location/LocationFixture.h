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
#include "tests/support/AwaitCondition.h"
#include "tests/support/TransferFrame.h"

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
    Quorvell::Net::LocationService::Reset();
    engine::Location::SetProvider(nullptr);
    ResetAccountLayer();
  }

  /// Frames of `frameSeconds` until `seconds` of game time have passed.
  void Run(float seconds, float frameSeconds = 1.0f / 60) {
    for (int frames = static_cast<int>(seconds / frameSeconds + 0.5f); frames > 0; --frames) TransferFrame(world, frameSeconds);
  }
  /// Frames of `frameSeconds` until `done` holds; a failure when the lookup behind it never ends.
  ::testing::AssertionResult RunUntil(const std::function<bool()>& done, float frameSeconds = 1.0f / 60) {
    return AwaitCondition(done, [&] { TransferFrame(world, frameSeconds); }, [this] {
      return "ZIP code \"" + zip->zipCodeFromLocationServices + "\"" +
             (engine::HttpClient::Instance().Pending() ? ", a transfer pending" : ", no transfer pending");
    });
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
