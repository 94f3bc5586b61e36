#pragma once
// Game events to the backend and the badge exchange: which tiers are completed goes out, the
// awarded badges come back and are queued.
#include <string>
#include <utility>
#include <vector>

#include "src/account/EventVar.h"

namespace Quorvell::Venmark {

/// Where event texts are sent: the backend client's channel, while the account layer is connected.
class GameEventSender {
 public:
  virtual ~GameEventSender() = default;
  /// Sends the badge event's member text.
  virtual void SendBadgeEvent(const std::string& eventData) = 0;
  /// Sends a data event's member text.
  virtual void SendGameData(const std::string& gameData) = 0;
};

/// The event and badge state, in one place so that Reset puts all of it back.
struct EventManagerBaseState {
  std::vector<EventVar> eventVars;
  bool UIManagerShouldShowBadges = false;
  bool waitingForBadgeData = true;
  bool beenInitilized = false;
};

/// Reports game events and follows the badge answer.
class EventManagerBase {
 public:
  static inline EventManagerBaseState state;

  static inline std::vector<EventVar>& eventVars = state.eventVars;
  static inline bool& UIManagerShouldShowBadges = state.UIManagerShouldShowBadges;
  static inline bool& waitingForBadgeData = state.waitingForBadgeData;
  static inline bool& beenInitilized = state.beenInitilized;
  /// Connected with the rest of the account layer; not part of the state, so Reset keeps it.
  static inline GameEventSender* sender = nullptr;

  /// Adds the three tier values (bronze, silver, gold), read from the settings at send time.
  static void Init();
  /// Back to the state a fresh start finds: no tiers, no badge wait ended, nothing to show.
  static void Reset() { state = {}; }
  /// Marks a tier as completed for the signed-in player (the bare tag while nobody is).
  static void GiveBronzeBadge();
  static void GiveSilverBadge();
  static void GiveGoldBadge();
  /// Sends the completion flags of the three tiers.
  static void SendBadgeEvent();
  /// Sends a named event with (member, JSON literal) pairs; its answer is ignored.
  static void SendDataEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& data);
  /// Queues every badge of the event answer.
  static void ParseEventReturnData(const std::string& jsonData);
  /// No badge data will come: ends the overlay's wait.
  static void BadgeEventFailed() { waitingForBadgeData = false; }
  /// Tells the overlay to look for badges.
  static void ReadyToShowBadges() { UIManagerShouldShowBadges = true; }
  /// Whether the overlay should look for badges; reading clears it.
  [[nodiscard]] static bool GetShouldShowBadges() { return std::exchange(UIManagerShouldShowBadges, false); }
  /// Whether badge data may still come.
  [[nodiscard]] static bool WaitForBadgeData() { return waitingForBadgeData; }

  /// The badge event's member text: "events" and an array of one object per tier.
  [[nodiscard]] static std::string BadgeEventText();
  /// The member text of a named data event.
  [[nodiscard]] static std::string DataEventText(const std::string& eventName,
                                                 const std::vector<std::pair<std::string, std::string>>& data);
};

}  // namespace Quorvell::Venmark
