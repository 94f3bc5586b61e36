#pragma once
// The one size policy of the picture decoders: each checks the size it read itself from the
// header, before it allocates a pixel, so that a small file cannot make it allocate gigabytes.
#include <string>

namespace engine {

/// Width and height in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

/// The longest side a texture may have.
inline constexpr int kLargestTextureSide = 16384;

/// Why a picture is refused once its decoder has read the header: the size the decoder read
/// there (0 x 0 when it read none) when that is outside 1 to `largestSide` pixels a side, else the
/// decoder's own `headerError`; empty when the picture may be decoded. A size read before the
/// header broke is refused all the same.
[[nodiscard]] std::string HeaderRefusal(long width, long height, long largestSide, const std::string& headerError);

/// The reason given for bytes that are no picture the decoders read; `why` says more when not empty.
[[nodiscard]] std::string NotAPicture(const std::string& why);

}  // namespace engine
