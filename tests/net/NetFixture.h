#pragma once
// A world, fresh services and a real backend for the backend-client tests, with frames stepped by
// hand; plus recorders standing in for the overlay and the ad manager.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/EventManagerBase.h"
#include "src/net/AWSWrapper.h"
#include "src/net/WebComms.h"
#include "tests/net/AccountLayerReset.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {

/// Every password and token a test used; no line of the run's log may contain one.
std::set<std::string>& SecretsSeen();

/// Resets the account layer, with the request log on for the secret check.
void ResetBackendClient();

/// One call the backend client made to the overlay.
struct OverlayCall {
  std::string name;
  bool isTimeout = false;
  int status = 0;
  int code = 0;
  bool operator==(const OverlayCall&) const = default;
  friend void PrintTo(const OverlayCall& call, std::ostream* out) {
    *out << call.name << "(" << call.isTimeout << ", " << call.status << ", " << call.code << ")";
  }
};

/// Records what the overlay would hear; `onLogin` lets a test continue the chain as the overlay does.
class RecordingOverlay final : public Quorvell::Net::SignInListener {
 public:
  std::vector<OverlayCall> calls;
  std::function<void(const OverlayCall&)> onCall;

  void HandleLoginRequestResponse(bool isTimeout, int status, int code) override { Record({"Login", isTimeout, status, code}); }
  void HandleGetProfileResponse(bool isTimeout, int status, int code) override { Record({"Profile", isTimeout, status, code}); }
  void HandleRequestRefreshTokenResponse(bool isTimeout, int status, int code) override {
    Record({"Refresh", isTimeout, status, code});
  }
  void EmailSentSuccessfully() override { Record({"EmailSent"}); }
  void EmailFailed() override { Record({"EmailFailed"}); }

 private:
  void Record(const OverlayCall& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

/// Records what the ad manager would hear.
class RecordingAdManager final : public Quorvell::Net::AdDataListener {
 public:
  int logIns = 0;
  int logOuts = 0;
  std::vector<nlohmann::json> ads;
  void LogIn() override { ++logIns; }
  void LogOut() override { ++logOuts; }
  void ProcessReturnData(const nlohmann::json& data) override { ads.push_back(data); }
};

class NetTest : public ::testing::Test {
 protected:
  NetTest();
  ~NetTest() override;

  /// One frame of `seconds`: waits up to that long on pending transfers, then steps the world.
  void Frame(float seconds = 1.0f / 60);
  /// Steps frames until `done` holds; false when it did not within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200, float seconds = 1.0f / 60);
  /// Steps frames until the queue is idle and no transfer is pending.
  bool RunUntilIdle(int maxFrames = 1200);
  /// Adds a player to the backend and remembers the password as a secret.
  bt::server::Player AddPlayer(const std::string& email, const std::string& password);

  engine::ScopedTestServices services;
  engine::World world;
  TestBackend backend;
  RecordingOverlay overlay;
  RecordingAdManager ads;
};

}  // namespace bt::testing
