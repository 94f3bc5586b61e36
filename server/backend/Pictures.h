#pragma once
// The pictures the backend serves, drawn in code: badge medals and sponsor-ad banners.
#include <optional>
#include <string>

namespace bt::server {

/// PNG of the medal of a tier ("bronze", "silver", "gold"); nothing for another tier.
[[nodiscard]] std::optional<std::string> MedalPicture(const std::string& tier);
/// PNG banner of an ad; `zoomed` gives the larger secondary picture.
[[nodiscard]] std::string AdPicture(const std::string& adid, bool zoomed);

}  // namespace bt::server
