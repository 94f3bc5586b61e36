// The window: an SDL window (or, headless, an offscreen surface) and its renderer from Open to
// Close, and reading its frames back. Drawing goes through the draw list, events through the pump.
#include "engine/platform/Display.h"
#include "engine/platform/DrawList.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/X11Window.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/platform/Input.h"

namespace engine {

struct Display::Native {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // what the software renderer draws into: headless, or copied to a window
  std::unique_ptr<DrawList> drawing;  // while open
  bool videoInitialised = false;
  Texture lastFrame;               // window mode, when capturing
  EventPump events;
  bool shown = false;              // window mode: a frame has been presented

  ~Native() {
    drawing.reset();  // before the renderer, which takes the uploads with it
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // A software renderer drawing into an RGBA surface of its own, which the draw list then draws
  // straight into: unscaled pictures never go to SDL, so SDL keeps no copy of them. Throws
  // DisplayError, keeping the surface there was.
  void MakeScreen(int w, int h) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!made) throw DisplayError(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    // Copied to the window as it is; the window has no alpha to blend with.
    SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_Renderer* drawer = SDL_CreateSoftwareRenderer(made);
    if (!drawer) {
      const std::string why = SDL_GetError();
      SDL_FreeSurface(made);
      throw DisplayError("cannot make the software renderer: " + why);
    }
    SDL_SetRenderDrawBlendMode(drawer, SDL_BLENDMODE_BLEND);
    drawing.reset();  // before the renderer, which takes the uploads with it
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    surface = made;
    renderer = drawer;
    drawing = std::make_unique<DrawList>(renderer, true, w, h, surface);
  }

  // Shows the drawn surface in the window (whose own surface SDL remakes after a resize).
  void CopyToWindow() const {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown || SDL_BlitSurface(surface, nullptr, shown, nullptr) != 0 || SDL_UpdateWindowSurface(window) != 0)
      Log::Warning(std::string("Display: cannot show the frame: ") + SDL_GetError());
  }

  void ReadInto(Texture& out, int w, int h) const {
    out.Resize(w, h);
    SDL_Surface* shown = window && surface ? SDL_GetWindowSurface(window) : nullptr;
    if (shown && shown->w >= w && shown->h >= h) {
      // What the window shows, as a player sees it.
      SDL_ConvertPixels(w, h, shown->format->format, shown->pixels, shown->pitch, SDL_PIXELFORMAT_RGBA32,
                        out.mutablePixels().data(), w * 4);
    } else if (surface) {
      SDL_LockSurface(surface);
      for (int y = 0; y < h; ++y)
        std::memcpy(&out.mutablePixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(w) * 4);
      SDL_UnlockSurface(surface);
    } else {
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.mutablePixels().data(), w * 4);
    }
    out.Apply();
  }
};

Display::Display(World& world) : world_(world) {}

Display::~Display() { Close(); }

bool Display::VideoAvailable(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  // Without a display server SDL falls back to drivers that show nothing; only a deliberate
  // SDL_VIDEODRIVER choice of them counts as a display.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(chosen && *chosen)) {
    if (why) *why = "no X11 or Wayland display found";
    return false;
  }
  return true;
}

void Display::Open(const DisplayOptions& options) {
  Close();
  if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384)
    throw DisplayError("bad display size " + std::to_string(options.width) + "x" + std::to_string(options.height));
  auto native = std::make_unique<Native>();
  int width = options.width, height = options.height;
  if (options.headless) {
    native->MakeScreen(width, height);
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw DisplayError(std::string("no display available (") + SDL_GetError() + "); run with --headless");
    native->videoInitialised = true;
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                      options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!native->window) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    native->renderer = SDL_CreateRenderer(native->window, -1, flags);
    if (native->renderer) {
      SDL_SetRenderDrawBlendMode(native->renderer, SDL_BLENDMODE_BLEND);
      SDL_RendererInfo info;
      const bool software = SDL_GetRendererInfo(native->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      SDL_GetRendererOutputSize(native->renderer, &width, &height);
      native->drawing = std::make_unique<DrawList>(native->renderer, software, width, height, native->surface);
    } else {
      SDL_GetWindowSize(native->window, &width, &height);
      native->MakeScreen(width, height);
    }
    SDL_StartTextInput();
  }
  width_ = width;
  height_ = height;
  options_ = options;
  native_ = std::move(native);
  quitRequested_ = false;
  Input& input = world_.Service<Input>();
  if (!options.headless) input.eventSource = [this, &input] { PumpEvents(input); };
}

void Display::Close() {
  if (!native_) return;
  if (Input* input = world_.FindService<Input>()) input->eventSource = nullptr;
  native_.reset();
}

bool Display::isOpen() const { return native_ != nullptr; }

unsigned long Display::nativeWindowId() const { return native_ ? X11WindowOf(native_->window) : 0; }

std::optional<Rect> Display::windowBounds() const {
  if (!native_ || !native_->window) return std::nullopt;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(native_->window, &x, &y);
  SDL_GetWindowSize(native_->window, &w, &h);
  return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

void Display::Clear(Color color) {
  if (native_) native_->drawing->Clear(color);
}

void Display::ClearRect(Rect area, Color color) {
  if (native_) native_->drawing->ClearRect(area, color);
}

void Display::SetClip(Rect area) {
  if (native_) native_->drawing->SetClip(area);
}

void Display::DrawTriangles(const Texture* texture, const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  if (native_ && !vertices.empty()) native_->drawing->AddTriangles(texture, vertices, indices);
}

void Display::Present() {
  if (!native_) return;
  // A window decodes every loaded picture soon anyway; headless, only what a frame shows, once it
  // has drawn it (it may be hidden after all).
  if (native_->window) native_->drawing->MakeShownPictures(fastPictures);
  native_->drawing->Flush(fastPictures, width_, height_);
  if (native_->window) {
    if (native_->surface) {
      SDL_RenderFlush(native_->renderer);
      native_->CopyToWindow();
      if (captureFrames) native_->ReadInto(native_->lastFrame, width_, height_);
    } else {
      if (captureFrames) native_->ReadInto(native_->lastFrame, width_, height_);
      SDL_RenderPresent(native_->renderer);
    }
    // Marks the end of a cold start for whoever times one (the benchmarks do).
    if (!native_->shown) Log::Info("Display: first frame on screen");
    native_->shown = true;
  } else {
    SDL_RenderFlush(native_->renderer);
  }
}

Texture Display::CaptureFrame() const {
  if (!native_) throw DisplayError("no display is open");
  if (!native_->window) {
    native_->drawing->Flush(fastPictures, width_, height_);
    SDL_RenderFlush(native_->renderer);
    Texture frame;
    native_->ReadInto(frame, width_, height_);
    return frame;
  }
  if (native_->lastFrame.width() == 0) throw DisplayError("no frame has been captured (frame capture is off)");
  return native_->lastFrame;
}

Color Display::ReadPixel(int x, int y) const {
  const Texture frame = CaptureFrame();
  return frame.GetPixel(x, frame.height() - 1 - y);
}

void Display::SaveScreenshot(const std::filesystem::path& file) const {
  try {
    WritePng(CaptureFrame(), file);
  } catch (const AssetError& e) {
    throw DisplayError(e.what());
  }
}

bool Display::PumpEvents(Input& input) {
  if (!native_ || !native_->window) return !quitRequested_;
  if (native_->events.Pump(native_->window, native_->renderer, width_, height_, input)) quitRequested_ = true;
  if (native_->surface) {
    // The surface drawn into is the window's size: a resized window gets a new one.
    int w = width_, h = height_;
    SDL_GetWindowSize(native_->window, &w, &h);
    if (w > 0 && h > 0 && (w != native_->surface->w || h != native_->surface->h)) {
      try {
        native_->MakeScreen(w, h);
      } catch (const DisplayError& e) {
        Log::Warning(std::string("Display: the frame keeps its size after the window's resize: ") + e.what());
      }
    }
    width_ = native_->surface->w;
    height_ = native_->surface->h;
  }
  return !quitRequested_;
}

}  // namespace engine
