#include "engine/ui/UiTypes.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventCallback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"

namespace engine {

void RegisterUiTypes() {
  engine::Register<EventCallback>();
  engine::Register<Canvas>();
  engine::Register<CanvasScaler>();
  engine::Register<Graphic>();
  engine::Register<Image>();
  engine::Register<RawImage>();
  engine::Register<Text>();
  engine::Register<UISprite>();
  engine::Register<CanvasGroup>();
  engine::Register<LayoutGroup>();
  engine::Register<HorizontalLayoutGroup>();
  engine::Register<VerticalLayoutGroup>();
  engine::Register<Button>();
  engine::Register<Slider>();
  engine::Register<InputField>();
  engine::Register<UISpriteAnimation>();
  engine::Register<SafeArea>();
}

}  // namespace engine
