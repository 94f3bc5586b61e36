#pragma once
// Picks a random picture for a panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"

/// Chooses one of its pictures at every show of the panel that uses it.
class ImageRandomizer : public engine::Component {
 public:
  std::vector<std::string> imageNames;

  /// One entry of `imageNames`, drawn uniformly; empty (with an error) when there is none.
  [[nodiscard]] std::string PickRandomImage() const;
};
ENGINE_REFLECTED(ImageRandomizer);
