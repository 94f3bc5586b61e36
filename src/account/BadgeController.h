#pragma once
// The queue of awarded badges waiting to be seen, each loaded with its picture first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/account/Badge.h"

namespace Quorvell::Venmark {

/// Keeps awarded badges until the overlay has shown them; lives on "BadgeControllerGhost".
class BadgeController : public engine::Component {
 public:
  static inline engine::Ref<BadgeController> instance;
  /// True while a badge picture is loading.
  static inline bool loadingBadges = false;
  /// Back to the state a fresh start finds (the controller itself dies with its world).
  static void Reset() { loadingBadges = false; }

  /// Loaded badges not yet confirmed, oldest first.
  std::vector<std::shared_ptr<Badge>> currentBadgesQueue;

  /// Makes sure the controller exists, on an object kept across scene loads.
  static void CreateInstance();
  /// Loads the badge's picture (downloaded when the address contains "http", else a packaged
  /// picture) and then queues it.
  static void AddNewBadge(const std::string& _title, const std::string& _desc, const std::string& _title_sp,
                          const std::string& _desc_sp, const std::string& imageURL);
  /// The oldest queued badge (left in the queue), or null.
  [[nodiscard]] static std::shared_ptr<Badge> GetLatestBadge();
  /// Removes that very badge from the queue; nothing happens for a badge not in it.
  static void ConfirmedViewedBadge(const std::shared_ptr<Badge>& viewedBadge);
  /// Whether a badge waits to be shown.
  [[nodiscard]] static bool CheckForQueuedBadges();

  /// Loads the picture, then appends the badge to the queue.
  engine::Routine loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge);
};
ENGINE_REFLECTED(BadgeController);

}  // namespace Quorvell::Venmark
