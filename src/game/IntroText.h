#pragma once
// The mayor's random intro line on the intro panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

/// Puts one of its intro lines into the intro panel's text.
class IntroText : public engine::Component {
 public:
  engine::Ref<engine::Text> mayorText;
  /// Lines, each translated through the game's string tables ("${Intro/Line1}" or plain text).
  std::vector<std::string> introTexts;

  /// Sets `mayorText` to one entry of `introTexts`, drawn uniformly.
  void PickRandomLine();
};
ENGINE_REFLECTED(IntroText);
