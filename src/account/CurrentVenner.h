#pragma once
// The player signed in to the backend, the ZIP code to use, and claiming badge progress earned
// on this device before the first sign-in.
#include <functional>
#include <optional>
#include <string>

namespace Quorvell::Venmark {

/// The player and the location hook, in one place so that Reset puts all of it back.
struct CurrentVennerState {
  std::string emailAddr;
  std::string firstName;
  std::string lastName;
  std::string zipCode;
  std::string zipCodeLocServ;
  std::string vnid;
  std::function<std::optional<std::string>()> locationZip;
};

/// The signed-in player's profile; all fields are "" while nobody is signed in.
class CurrentVenner {
 public:
  static inline CurrentVennerState state;

  static inline std::string& emailAddr = state.emailAddr;
  static inline std::string& firstName = state.firstName;
  static inline std::string& lastName = state.lastName;
  static inline std::string& zipCode = state.zipCode;
  static inline std::string& zipCodeLocServ = state.zipCodeLocServ;
  static inline std::string& vnid = state.vnid;

  /// The location lookup's current ZIP ("-1" until a lookup finished), or nothing when no lookup
  /// component exists. Filled by the location component; empty until then.
  static inline std::function<std::optional<std::string>()>& locationZip = state.locationZip;

  /// Reads the profile answer (its member "data"), then claims progress on a first sign-in.
  static void ParseUserData(const std::string& jsonData);
  /// Upper-cased first letters of the first and last names ("" for none).
  [[nodiscard]] static std::string GetInitials();
  /// Forgets the profile; the location ZIP stays.
  static void ClearVenner();
  /// Back to the state a fresh start finds: no player, no location ZIP, no location hook.
  static void Reset() { state = {}; }
  /// The player's id at the backend.
  [[nodiscard]] static std::string GetVnid() { return vnid; }
  /// The device's ZIP when a lookup found one, else the profile's.
  [[nodiscard]] static std::string GetZipCode();
  /// On the player's first sign-in on this device, moves the bare-tag badge flags to the player.
  static void CheckCurrentVennerData();
  /// True when the device holds no badge flag of any tier for the player.
  [[nodiscard]] static bool FirstLogin();

 private:
  static void ClaimExistingProgress();
  static void ResetBadge();
};

}  // namespace Quorvell::Venmark
