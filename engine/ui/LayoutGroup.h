#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

/// Places the active children with a rect in a row or column, in sibling order.
class LayoutGroup : public Component {
 public:
  float spacing = 0;
  Vector4 padding{0, 0, 0, 0};  // left, right, top, bottom
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  /// Sets the children's rects inside `area` (this object's rect size).
  void Arrange(Vector2 area) const;

 protected:
  [[nodiscard]] virtual bool horizontal() const = 0;
};
ENGINE_REFLECTED(LayoutGroup);

class HorizontalLayoutGroup : public LayoutGroup {
 protected:
  [[nodiscard]] bool horizontal() const override { return true; }
};
ENGINE_REFLECTED(HorizontalLayoutGroup);

class VerticalLayoutGroup : public LayoutGroup {
 protected:
  [[nodiscard]] bool horizontal() const override { return false; }
};
ENGINE_REFLECTED(VerticalLayoutGroup);

}  // namespace engine
