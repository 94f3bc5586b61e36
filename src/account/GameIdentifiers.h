#pragma once
// The game's identifier at the backend and the tags of the three badge tiers.
#include <string>

namespace Quorvell::Venmark {

/// The game's id ("quorvellgames." + gameID at the backend) and the tier tags used as setting-key
/// suffixes and event-name stems.
struct GameIdentifiers {
  static inline std::string gameID = "REPLACE";
  static inline std::string bronzeBadgeCompletedTag = "bronzeBadge";
  static inline std::string silverBadgeCompletedTag = "silverBadge";
  static inline std::string goldBadgeCompletedTag = "goldBadge";
};

}  // namespace Quorvell::Venmark
