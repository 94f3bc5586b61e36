/*
 * Turns button clicks, slider moves and finished name edits into on-screen text, and registers the
 * handlers and fields by name at the end. Clicks and name edits both write to statusText, so the
 * later one replaces the earlier.
 */
#include "app/sample/SampleController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace app {

void SampleController::Button_OnClick() {
  ++clicks;
  if (auto* text = statusText.Get()) text->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
  engine::Log::Info("Sample button clicked " + std::to_string(clicks));
}

void SampleController::Slider_OnValueChanged(float value) {
  // Rounds to the nearest percent: 0.456 becomes 45.6 and shows 46%, where a bare cast would give
  // 45.
  if (auto* text = sliderText.Get()) text->text = "Slider: " + std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

void SampleController::NameField_OnEndEdit(std::string text) {
  playerName = std::move(text);
  if (auto* status = statusText.Get()) status->text = "Hello, " + playerName;
}

ENGINE_COMPONENT(SampleController) {
  type.Field("statusText", &SampleController::statusText);
  type.Field("sliderText", &SampleController::sliderText);
  type.Field("clicks", &SampleController::clicks);
  type.Field("playerName", &SampleController::playerName);
  type.Method("Button_OnClick", &SampleController::Button_OnClick);
  type.Method("Slider_OnValueChanged", &SampleController::Slider_OnValueChanged);
  type.Method("NameField_OnEndEdit", &SampleController::NameField_OnEndEdit);
}

}  // namespace app
