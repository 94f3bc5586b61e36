/*
 * Turns the size and error a decoder got from a header into refusal text, where an empty string
 * means go ahead.
 */
#include "engine/platform/PictureLimit.h"

namespace engine {

std::string HeaderRefusal(long width, long height, long largestSide, const std::string& headerError) {
  const bool sizeRead = width != 0 || height != 0;
  const bool outside = width < 1 || height < 1 || width > largestSide || height > largestSide;
  // 0 x 0 with an error reports that error; 0 x 5 counts as read, so its size is reported.
  if (outside && (sizeRead || headerError.empty()))
    return "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1 to " +
           std::to_string(largestSide) + " pixels a side";
  return headerError.empty() ? std::string() : NotAPicture(headerError);
}

std::string NotAPicture(const std::string& why) {
  return why.empty() ? "not a PNG or JPEG picture" : "not a PNG or JPEG picture: " + why;
}

}  // namespace engine
