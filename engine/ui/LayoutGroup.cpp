/*
 * Lays children out along a main axis, x for a row and y for a column, with the other as cross
 * axis. Arrange gathers the active children, works out their main sizes and the free space, then
 * walks a cursor through them and writes each rect.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

/// Where along the free space the children sit: 0 start, 0.5 middle, 1 end.
float AlongMain(TextAnchor a, bool horizontal) {
  // TextAnchor runs row by row, three to a row: MiddleRight is 5, so 5 % 3 gives 1 across and 5 /
  // 3 gives 0.5 down.
  const int i = static_cast<int>(a);
  return horizontal ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}
float AlongCross(TextAnchor a, bool horizontal) { return AlongMain(a, !horizontal); }

}  // namespace

void LayoutGroup::Arrange(Vector2 area) const {
  std::vector<Transform*> children;
  for (const auto& child : transform().children())
    if (child->activeSelf()) {
      if (!child->transform.rect) child->transform.rect.emplace();
      children.push_back(&child->transform);
    }
  // Also keeps size() - 1 below from wrapping round when there are no children.
  if (children.empty()) return;
  const bool row = horizontal();
  const float mainPadStart = row ? padding.x : padding.z, mainPadEnd = row ? padding.y : padding.w;
  const float crossPadStart = row ? padding.z : padding.x, crossPadEnd = row ? padding.w : padding.y;
  const float mainArea = (row ? area.x : area.y) - mainPadStart - mainPadEnd;
  const float crossArea = (row ? area.y : area.x) - crossPadStart - crossPadEnd;
  const bool expandMain = row ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = row ? childForceExpandHeight : childForceExpandWidth;
  const float gaps = spacing * static_cast<float>(children.size() - 1);

  std::vector<float> mainSizes;
  float total = gaps;
  for (Transform* child : children) {
    const Vector2 s = child->rect->sizeDelta;
    // With an area of 320, three children and spacing 10, each expanded child gets (320 - 20) / 3
    // = 100, which leaves no free space to align in.
    mainSizes.push_back(expandMain ? (mainArea - gaps) / static_cast<float>(children.size()) : (row ? s.x : s.y));
    total += mainSizes.back();
  }
  float cursor = mainPadStart + (mainArea - total) * AlongMain(childAlignment, row);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectLayout& r = *children[i]->rect;
    const float mainSize = mainSizes[i];
    const float crossSize = expandCross ? crossArea : (row ? r.sizeDelta.y : r.sizeDelta.x);
    const float crossStart = crossPadStart + (crossArea - crossSize) * AlongCross(childAlignment, row);
    // Measured from the parent's top-left: x to the right, y downwards.
    const float left = row ? cursor : crossStart, top = row ? crossStart : cursor;
    const float width = row ? mainSize : crossSize, height = row ? crossSize : mainSize;
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = {width, height};
    // Positions refer to the pivot: left 10, width 100 and pivot 0.5 give x 60. y is negated
    // because it grows upwards from the top-left anchor.
    r.anchoredPosition = {left + r.pivot.x * width, -(top + (1 - r.pivot.y) * height)};
    cursor += mainSize + spacing;
  }
}

}  // namespace engine
