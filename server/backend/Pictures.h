#pragma once
// The pictures the backend serves: badge medals drawn in code, and sponsor-ad banners.
#include <optional>
#include <string>

namespace bt::server {

/// A medal's width and height: the badge pop-up's on a 1080p screen (230 of the scene's 720 rows).
inline constexpr int kMedalSize = 345;

/// PNG of the medal of a tier ("bronze", "silver", "gold"); nothing for another tier.
[[nodiscard]] std::optional<std::string> MedalPicture(const std::string& tier);
/// PNG banner of an ad, the built-in one for the backend's own sponsors; `zoomed` gives the
/// larger secondary picture.
[[nodiscard]] std::string AdPicture(const std::string& adid, bool zoomed);

}  // namespace bt::server
