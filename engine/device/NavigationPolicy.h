#pragma once
// Where an address may open: the one rule the in-app web views and the device's browser share.
// Pages of the sites the app names load in the view; other https pages go to the system browser;
// everything else (javascript:, file:, data:, other schemes, mailto with attachments) is refused.
//
//   engine::AllowSiteInView("https://accounts.example.com");
//   engine::DecideNavigation("https://accounts.example.com/signup/").target;  // View
#include <string>
#include <string_view>

namespace engine {

enum class NavigationTarget { View, Browser, Refused };

struct NavigationDecision {
  NavigationTarget target = NavigationTarget::Refused;
  /// Why a refused address is refused.
  std::string reason;
};

/// Pages of the https site of `address` (its host and port) load in the in-app view from now on.
/// False, with nothing changed, for an address that is not a plain https address.
bool AllowSiteInView(std::string_view address);
/// Forgets every site allowed in the view.
void ClearSitesInView();

/// Where `address` may open.
[[nodiscard]] NavigationDecision DecideNavigation(std::string_view address);

/// For a page a web view is about to load: true when it loads in the view. An address for the
/// browser is handed to the browser when the user started the navigation; otherwise, and for a
/// refused address, the reason is logged.
[[nodiscard]] bool AdmitToView(std::string_view address, bool startedByUser);

/// Logs that `address` is not opened, and why (with its secrets masked).
void LogNotOpening(std::string_view address, std::string_view reason);

}  // namespace engine
