#pragma once
// What the backend client tells the account overlay and the ad manager. The overlay's composition
// root (VenmarkServices) connects both to WebComms while they exist; with none the client works alone.
#include <nlohmann/json.hpp>

namespace Quorvell::Net {

/// The overlay's side of the sign-in chain (VenmarkUIManager implements it).
class SignInListener {
 public:
  virtual ~SignInListener() = default;
  virtual void HandleLoginRequestResponse(bool isTimeout, int status, int code) = 0;
  virtual void HandleGetProfileResponse(bool isTimeout, int status, int code) = 0;
  virtual void HandleRequestRefreshTokenResponse(bool isTimeout, int status, int code) = 0;
  virtual void EmailSentSuccessfully() = 0;
  virtual void EmailFailed() = 0;
};

/// The ad manager's side (DynamicAdManager implements it).
class AdDataListener {
 public:
  virtual ~AdDataListener() = default;
  virtual void LogIn() = 0;
  virtual void LogOut() = 0;
  /// The "data" member of an ad answer with code 12300.
  virtual void ProcessReturnData(const nlohmann::json& data) = 0;
};

}  // namespace Quorvell::Net
