#pragma once
#include <memory>
#include <string>

#include "engine/platform/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A label: DejaVu Sans at fontSize canvas units, aligned in the rect, wrapped at its width.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;

  void Draw(UIDrawContext& context) const override;
  /// Whether the text, set as Draw sets it, runs out of its rectangle (wider or taller), on the
  /// screen as it is now; false for empty text or an object with no place on a canvas.
  [[nodiscard]] bool Overflows() const;

 private:
  mutable std::shared_ptr<const Texture> held_;  // the last picture drawn, alive until drawn again
};
ENGINE_REFLECTED(Text);

}  // namespace engine

ENGINE_ENUM(engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)
