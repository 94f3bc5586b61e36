#pragma once
// The game's identifier at the backend and the tags of the three badge tiers.
#include <string>

namespace Quorvell::Venmark {

/// The identifiers, in one place so that Reset puts all of them back.
struct GameIdentifiersState {
  std::string gameID = "REPLACE";
  std::string bronzeBadgeCompletedTag = "bronzeBadge";
  std::string silverBadgeCompletedTag = "silverBadge";
  std::string goldBadgeCompletedTag = "goldBadge";
};

/// The game's id ("quorvellgames." + gameID at the backend) and the tier tags used as setting-key
/// suffixes and event-name stems.
struct GameIdentifiers {
  static inline GameIdentifiersState state;

  static inline std::string& gameID = state.gameID;
  static inline std::string& bronzeBadgeCompletedTag = state.bronzeBadgeCompletedTag;
  static inline std::string& silverBadgeCompletedTag = state.silverBadgeCompletedTag;
  static inline std::string& goldBadgeCompletedTag = state.goldBadgeCompletedTag;

  /// Back to the identifiers the game ships with.
  static void Reset() { state = {}; }
};

}  // namespace Quorvell::Venmark
