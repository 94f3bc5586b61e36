#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/core/InsertionSort.h"

namespace engine {
namespace {

struct GroupFlags {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The flags are passed by value, so a group affects its own object and descendants but not its
// siblings. An object's graphics are visited before its children, which therefore draw over them.
void WalkNode(const GameObject& object, const UIPlacement& placement, GroupFlags flags,
              const std::function<void(const VisitedGraphic&)>& visit) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    // Resets before this group's own values are applied, so those still count.
    if (group->ignoreParentGroups) flags = {};
    flags.alpha *= group->alpha;
    flags.interactable = flags.interactable && group->interactable;
    flags.blocksRaycasts = flags.blocksRaycasts && group->blocksRaycasts;
  }
  for (const auto& component : object.components())
    if (auto* graphic = CachedCast<Graphic>(component.get()); graphic && graphic->enabled() && !graphic->IsBeingDestroyed())
      visit({graphic, placement, flags.alpha, flags.interactable, flags.blocksRaycasts});
  if (object.transform.childCount() == 0) return;
  ArrangeChildren(object, placement);
  for (const auto& child : object.transform.children())
    if (child->activeSelf() && !child->IsBeingDestroyed())
      WalkNode(*child, ChildPlacement(placement, child->transform), flags, visit);
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {
  overlay_ = world_.Service<RenderPipeline>().AddOverlay(0, [this](Display& display) { Draw(display); });
  (void)world_.Service<EventSystem>();
}

UISystem::~UISystem() {
  // FindService may return null, in which case there is no overlay left to remove.
  if (auto* pipeline = world_.FindService<RenderPipeline>()) pipeline->RemoveOverlay(overlay_);
}

void UISystem::Register(Canvas& canvas) {
  for (const auto& c : canvases_)
    if (c.Get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UISystem::CollectRootCanvases(std::vector<Canvas*>& roots) {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }), canvases_.end());
  roots.clear();
  for (const auto& ref : canvases_) {
    Canvas* c = ref.Get();
    // A nested canvas is skipped here because the walk of its outermost canvas already reaches it;
    // listing it too would draw it twice.
    if (c->isActiveAndEnabled() && CanvasOf(c->gameObject()) == c) roots.push_back(c);
  }
  InsertionSort(roots, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UISystem::Walk(Canvas& canvas, const std::function<void(const VisitedGraphic&)>& visit) {
  WalkNode(canvas.gameObject(), RootPlacement(canvas), {}, visit);
}

void UISystem::Draw(Display& display) {
  list_.Clear();
  CollectRootCanvases(drawn_);
  for (Canvas* canvas : drawn_) {
    UIDrawContext context(list_, *canvas, display.height());
    context.order = canvas->sortingOrder;
    Walk(*canvas, [&](const VisitedGraphic& v) {
      // Fully transparent graphics are skipped for drawing only; other callers of Walk still
      // receive them.
      if (v.alpha <= 0) return;
      context.placement = v.placement;
      context.alpha = v.alpha;
      v.graphic->Draw(context);
    });
  }
  list_.Sort();
  RenderPipeline::Submit(display, list_);
}

}  // namespace engine
