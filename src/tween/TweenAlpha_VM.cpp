#include "src/tween/TweenAlpha_VM.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Quorvell::Venmark {

engine::AlphaTarget TweenAlpha_VM::LookUp() const {
  const engine::GameObject& go = gameObject();
  engine::AlphaTarget target = engine::AlphaTarget::Of(go);
  engine::Graphic* image = go.GetComponent<engine::Image>();
  engine::Graphic* text = go.GetComponent<engine::Text>();
  engine::Graphic* raw = go.GetComponent<engine::RawImage>();
  // Reads look at the image, then the text, then the raw image; writes at the raw image before the text.
  target.readGraphic = image ? image : (text ? text : raw);
  target.writeGraphic = image ? image : (raw ? raw : text);
  return target;
}

}  // namespace Quorvell::Venmark
