#pragma once
// The per-world UI: the canvases to draw (over the cameras, by sorting order) and hit-test.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/ui/UILayout.h"

namespace engine {

class Canvas;
class Display;
class Graphic;

/// A graphic met while walking a canvas in drawing order, with what its ancestors make of it.
struct VisitedGraphic {
  Graphic* graphic;
  const UIPlacement& placement;
  float alpha;
  bool interactable;
  bool blocksRaycasts;
};

class UISystem {
 public:
  explicit UISystem(World& world);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  void Register(Canvas& canvas);
  /// Fills `roots` with the enabled root canvases (not inside another canvas), from back to front.
  void CollectRootCanvases(std::vector<Canvas*>& roots);
  /// Walks every active graphic of a canvas in drawing order (back to front).
  void Walk(Canvas& canvas, const std::function<void(const VisitedGraphic&)>& visit);
  /// Draws every canvas into `display`.
  void Draw(Display& display);

 private:
  World& world_;
  int overlay_ = 0;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> drawn_;  // this frame's root canvases, kept for its storage
  RenderList list_;
};

}  // namespace engine
