#pragma once
// The picture on screen: an SDL window (real time, vsync) or, headless, SDL's software renderer
// drawing into an offscreen surface. Either way the frame can be saved as a PNG.
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ScreenVertex.h"
#include "engine/platform/Texture.h"

namespace engine {

class World;
class Input;

struct DisplayOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::string title = "Bridge Trades";
  bool vsync = true;
};

/// A display that cannot open (no video device, bad size); the message says why.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The world's display service. Closed until Open; drawing into a closed display does nothing.
class Display {
 public:
  explicit Display(World& world);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// Opens the window or the offscreen surface; throws DisplayError.
  void Open(const DisplayOptions& options);
  void Close();
  [[nodiscard]] bool isOpen() const;
  [[nodiscard]] bool headless() const { return options_.headless; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Window mode: where the window's drawing area is on the desktop (pixels, top-left origin).
  [[nodiscard]] std::optional<Rect> windowBounds() const;
  /// Window mode on X11: the window's X id, for views that must stay above it; 0 otherwise.
  [[nodiscard]] unsigned long nativeWindowId() const;

  // Drawing is recorded and done when the frame is presented or read, so that what an opaque
  // picture over the whole screen hides is never drawn: the pictures drawn must live until then.

  /// Clears the whole frame (at the start of drawing).
  void Clear(Color color);
  /// Clears a rectangle (pixels from the top-left).
  void ClearRect(Rect area, Color color);
  /// Restricts drawing to a rectangle (pixels from the top-left); an empty rect lifts it.
  void SetClip(Rect area);
  /// Draws triangles, textured when `texture` is set.
  void DrawTriangles(const Texture* texture, const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices);
  /// Shows the frame (window mode); headless frames stay in the surface.
  void Present();

  /// Off: pictures are drawn only as the renderer draws them, without the snapping to their own
  /// size, the scaled and prepared copies that speed up a software renderer, and the skipping of
  /// what is covered (for comparing the two).
  bool fastPictures = true;

  /// Window mode keeps a copy of each presented frame for ReadPixel and SaveScreenshot when set
  /// (a window's picture cannot be read back once shown). Headless frames can always be read.
  bool captureFrames = false;

  /// The pixel at (x, y) from the top-left of the last drawn frame.
  [[nodiscard]] Color ReadPixel(int x, int y) const;
  /// The last drawn frame as a picture; throws DisplayError when it cannot be read.
  [[nodiscard]] Texture CaptureFrame() const;
  /// Writes the current frame to a PNG file; throws DisplayError naming the file.
  void SaveScreenshot(const std::filesystem::path& file) const;

  /// Window mode: moves SDL's pending events into the world's input; returns false on quit.
  bool PumpEvents(Input& input);
  /// Whether the user asked to close the window.
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  /// Whether a video device exists at all (false without a display server).
  [[nodiscard]] static bool VideoAvailable(std::string* why = nullptr);

 private:
  struct Native;
  World& world_;
  DisplayOptions options_;
  std::unique_ptr<Native> native_;
  int width_ = 0;
  int height_ = 0;
  bool quitRequested_ = false;
};

}  // namespace engine
