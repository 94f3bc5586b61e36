#pragma once
// The sample scene's handlers: they show what the controls did, so a script can check it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace app {

class SampleController : public engine::Component {
 public:
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> sliderText;
  int clicks = 0;
  std::string playerName;

  void Button_OnClick();
  void Slider_OnValueChanged(float value);
  void NameField_OnEndEdit(std::string text);
};
ENGINE_REFLECTED(SampleController);

}  // namespace app
