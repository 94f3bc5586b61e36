#pragma once
// The per-world render system: each frame, every camera draws the world's renderers, then the
// overlays (UI canvases) draw on top, into the display when one is open.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"

namespace engine {

class Display;
class Camera;
class Renderer;

/// Draws the world each frame in the Render phase. Made on first use by cameras and canvases.
class RenderPipeline {
 public:
  explicit RenderPipeline(World& world);
  ~RenderPipeline();
  RenderPipeline(const RenderPipeline&) = delete;
  RenderPipeline& operator=(const RenderPipeline&) = delete;

  /// Off: the Render phase draws nothing and frames are drawn only through RenderFrame(), as a
  /// headless run at full speed does for its screenshots (drawing is most of a frame's cost).
  bool drawEveryFrame = true;

  /// Adds a pass drawn after every camera, in increasing `order`; returns an id.
  int AddOverlay(int order, std::function<void(Display&)> draw);
  void RemoveOverlay(int id);
  /// Draws the current frame now (the Render phase calls this).
  void RenderFrame();
  /// Draws a list into the display.
  static void Submit(Display& display, const RenderList& list);

  /// Cameras and renderers announce themselves when enabled; disabled or destroyed ones drop out.
  void Register(Camera& camera);
  void Register(Renderer& renderer);
  /// The enabled cameras on active objects, from low to high depth.
  [[nodiscard]] std::vector<Camera*> ActiveCameras();
  /// Cameras and renderers held, the gone ones not yet pruned among them.
  [[nodiscard]] std::size_t HeldCount() const { return cameras_.size() + renderers_.size(); }

 private:
  struct Overlay {
    int id;
    int order;
    std::function<void(Display&)> draw;
  };
  void CollectActiveCameras(std::vector<Camera*>& cameras);
  World& world_;
  int system_ = 0;
  int nextId_ = 1;
  /// Real seconds a window's first frame is on screen before its pictures decode ahead.
  static constexpr double kDecodeAheadAfter = 0.5;
  double firstWindowFrameAt_ = -1;  // the clock's unscaled time then
  // Whether the pictures decode ahead (PictureDecodeQueue).
  bool decodingAhead_ = false;
  // Shared, so that the frame's copy of the list (a draw may add or remove overlays) copies no
  // drawing function, which may hold its captures on the heap.
  std::vector<std::shared_ptr<const Overlay>> overlays_;
  // What the frame being drawn goes through, kept for their storage.
  std::vector<std::shared_ptr<const Overlay>> drawingOverlays_;
  std::vector<Camera*> drawingCameras_;
  RenderList scratch_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
