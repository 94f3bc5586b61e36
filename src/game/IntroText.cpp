/*
 * Draws one line with equal chance, translates it and writes it to the text, leaving the old text
 * in place when there are no lines.
 */
#include "src/game/IntroText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"

void IntroText::PickRandomLine() {
  if (introTexts.empty()) {
    engine::Log::Error("IntroText " + gameObject().Path() + " has no introTexts");
    return;
  }
  // The empty list is turned away above because a range of 0 to 0 holds no valid index.
  const auto& line = introTexts[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(introTexts.size())))];
  if (mayorText) mayorText->text = Localizer::Translate(line);
}

ENGINE_COMPONENT(IntroText) {
  type.Field("mayorText", &IntroText::mayorText).Field("introTexts", &IntroText::introTexts);
  type.Method("PickRandomLine", &IntroText::PickRandomLine);
}
