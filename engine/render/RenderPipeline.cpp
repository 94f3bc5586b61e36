#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/InsertionSort.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Drops entries that are gone or switched off; keeps the rest in order.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r || !r->isActiveAndEnabled(); }),
             list.end());
}

/// Prunes, then adds `item` unless it is there. Without a display nothing is drawn and nothing
/// else prunes, so each camera and renderer ever enabled would stay in the list.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  Prune(list);
  for (const auto& r : list)
    if (r.Get() == &item) return;
  list.emplace_back(&item);
}

}  // namespace

RenderPipeline::RenderPipeline(World& world) : world_(world) {
  system_ = world_.AddSystem(FramePhase::Render, [this] {
    if (drawEveryFrame) RenderFrame();
  });
}

RenderPipeline::~RenderPipeline() { world_.RemoveSystem(system_); }

int RenderPipeline::AddOverlay(int order, std::function<void(Display&)> draw) {
  overlays_.push_back(std::make_shared<const Overlay>(Overlay{nextId_, order, std::move(draw)}));
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  return nextId_++;
}

void RenderPipeline::RemoveOverlay(int id) {
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const auto& o) { return o->id == id; }),
                  overlays_.end());
}

void RenderPipeline::Register(Camera& camera) { AddOnce(cameras_, camera); }
void RenderPipeline::Register(Renderer& renderer) { AddOnce(renderers_, renderer); }

std::vector<Camera*> RenderPipeline::ActiveCameras() {
  std::vector<Camera*> cameras;
  CollectActiveCameras(cameras);
  return cameras;
}

void RenderPipeline::CollectActiveCameras(std::vector<Camera*>& cameras) {
  Prune(cameras_);
  cameras.clear();
  for (const auto& c : cameras_) cameras.push_back(c.Get());
  InsertionSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderPipeline::RenderFrame() {
  Display* display = world_.FindService<Display>();
  if (!display || !display->isOpen()) return;
  // A window's pictures not shown yet decode ahead once its first frame has been on screen a
  // moment: until then every core goes to the start, and no memory to pictures nobody sees yet.
  if (!decodingAhead_ && firstWindowFrameAt_ >= 0 && world_.clock.unscaledTime - firstWindowFrameAt_ >= kDecodeAheadAfter) {
    world_.Service<PictureDecodeQueue>().Begin();
    decodingAhead_ = true;
  }
  Prune(renderers_);
  const float screenHeight = static_cast<float>(display->height());
  CollectActiveCameras(drawingCameras_);
  const auto& cameras = drawingCameras_;
  // What no camera clears shows black; a first camera clearing the whole screen makes that moot.
  const bool coveredByFirst = !cameras.empty() && cameras.front()->clearFlags == CameraClearFlags::SolidColor &&
                              cameras.front()->rect == Rect{0, 0, 1, 1};
  if (!coveredByFirst) display->Clear(Color::Black());
  for (Camera* camera : cameras) {
    const Rect r = camera->pixelRect();
    const Rect onDisplay{r.x, screenHeight - r.y - r.height, r.width, r.height};
    display->SetClip(onDisplay);
    if (camera->clearFlags == CameraClearFlags::SolidColor) display->ClearRect(onDisplay, camera->backgroundColor);
    scratch_.Clear();
    for (const auto& renderer : renderers_)
      if (Renderer* live = renderer.Get()) live->Render(*camera, scratch_);
    scratch_.Sort();
    Submit(*display, scratch_);
  }
  display->SetClip({});
  // A draw may add or remove overlays (a canvas enabled by a handler): iterate over a copy.
  drawingOverlays_ = overlays_;
  for (const auto& overlay : drawingOverlays_) overlay->draw(*display);
  drawingOverlays_.clear();
  display->SetClip({});
  display->Present();
  if (firstWindowFrameAt_ < 0 && !display->headless()) firstWindowFrameAt_ = world_.clock.unscaledTime;
}

void RenderPipeline::Submit(Display& display, const RenderList& list) {
  for (const DrawBatch* batch : list.batches()) display.DrawTriangles(batch->texture, batch->vertices, batch->indices);
}

}  // namespace engine
