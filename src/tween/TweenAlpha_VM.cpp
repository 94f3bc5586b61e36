#include "src/tween/TweenAlpha_VM.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Quorvell::Venmark {

const engine::AlphaTarget& TweenAlpha_VM::target() {
  if (!mCached) {
    mCached = true;
    const engine::GameObject& go = gameObject();
    mTarget = engine::AlphaTarget::Of(go);
    engine::Graphic* image = go.GetComponent<engine::Image>();
    engine::Graphic* text = go.GetComponent<engine::Text>();
    engine::Graphic* raw = go.GetComponent<engine::RawImage>();
    // Reads look at the image, then the text, then the raw image; writes at the raw image before the text.
    mTarget.readGraphic = image ? image : (text ? text : raw);
    mTarget.writeGraphic = image ? image : (raw ? raw : text);
  }
  return mTarget;
}

float TweenAlpha_VM::value() { return target().Read(); }

void TweenAlpha_VM::SetValue(float alpha) { target().Write(alpha); }

void TweenAlpha_VM::OnUpdate(float factor, bool) { SetValue(engine::Lerp(from, to, factor)); }

}  // namespace Quorvell::Venmark
