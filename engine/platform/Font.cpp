/*
 * Turns text into white textures and measures it, through one process-wide cache of open fonts and
 * finished pictures. RenderText looks for a finished picture first and only on a miss gets a font,
 * breaks the text into lines, renders each line and copies it into a shared pixel block.
 * MeasureText takes the same path through font and line breaking but draws nothing. The cache
 * starts SDL_ttf on the first font request and has no lock, so calls must not overlap across
 * threads.
 */
#include "engine/platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>
#include <tuple>

#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::size_t cacheLimit = 512;

/// A rendered text picture's cache key; looked up without building one, since the text is
/// drawn every frame.
struct PictureKey {
  TextStyle style;
  std::string text;
};
// Borrows the caller's style and text, so it must not outlive the call that does the lookup.
struct PictureLookup {
  const TextStyle& style;
  std::string_view text;
};
// Since is_transparent is declared, map::find accepts a PictureLookup and compares it with stored
// keys without allocating a string. Both types go through Fields, so they order alike; a style
// field left out there would let two different styles share one picture.
struct PictureKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const { return Fields(a) < Fields(b); }
  template <class K>
  static auto Fields(const K& k) {
    return std::tuple(k.style.pixelSize, k.style.bold, k.style.wrapWidth, k.style.alignment, std::string_view(k.text));
  }
};

class FontCache {
 public:
  // Fonts are closed before TTF_Quit, since SDL_ttf must still be running to close them. The null
  // entries of fonts that failed to open are skipped.
  ~FontCache() {
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
  }
  TTF_Font* Get(int size, bool bold) {
    if (!initialised_) {
      if (TTF_Init() != 0) {
        ReportOnce(std::string("cannot start the font renderer: ") + TTF_GetError());
        return nullptr;
      }
      initialised_ = true;
    }
    // Sizes outside 1 to 512 are clamped before the key is made, so requests for 600 and 900 share
    // the font of size 512.
    size = std::max(1, std::min(size, 512));
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? boldFont : regularFont, size);
    if (!font) ReportOnce(std::string("cannot open font ") + (bold ? boldFont : regularFont) + ": " + TTF_GetError());
    // A failed open is stored as null too, so later requests return at once instead of trying the
    // file again.
    fonts_[key] = font;
    return font;
  }
  std::map<PictureKey, std::shared_ptr<const Texture>, PictureKeyLess> pictures;

 private:
  // One flag serves both kinds of failure: after the first message nothing more is logged, which
  // keeps text drawn every frame from flooding the log.
  void ReportOnce(const std::string& what) {
    if (reported_) return;
    reported_ = true;
    Log::Error(what);
  }
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool initialised_ = false;
  bool reported_ = false;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

int WidthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // Empty text and a failed measurement both count as width 0, so such a line always fits a
  // positive wrap width.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

/// The text's lines after breaking at '\n' and, with a wrap width, between words.
std::vector<std::string> Lines(TTF_Font* font, std::string_view text, int wrapWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string paragraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (wrapWidth <= 0 || WidthOf(font, paragraph) <= wrapWidth) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      std::size_t i = 0;
      while (i <= paragraph.size()) {
        // The end of the paragraph counts as a final space, so the last word needs no special
        // case; i then becomes size + 1 and ends the loop.
        const std::size_t space = std::min(paragraph.find(' ', i), paragraph.size());
        const std::string word = paragraph.substr(i, space - i);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The test for an empty line keeps a word wider than the wrap width whole on its own line.
        // With a limit of 100, words of 60 and 50 go on separate lines, and a lone word of 130
        // overflows.
        if (!line.empty() && WidthOf(font, candidate) > wrapWidth) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        i = space + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::shared_ptr<const Texture> RenderText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  FontCache& cache = Cache();
  if (auto it = cache.pictures.find(PictureLookup{style, text}); it != cache.pictures.end()) return it->second;
  TTF_Font* font = cache.Get(style.pixelSize, style.bold);
  if (!font) return nullptr;

  const auto lines = Lines(font, text, style.wrapWidth);
  const int lineHeight = TTF_FontLineSkip(font);
  // Starting at 1 gives text made only of line breaks a picture with a real width.
  int width = 1;
  for (const auto& line : lines) width = std::max(width, WidthOf(font, line));
  auto picture = std::make_shared<Texture>(width, std::max(1, lineHeight * static_cast<int>(lines.size())));
  picture->name = "text";
  auto& pixels = picture->mutablePixels();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but keeps its height, because offsetY comes from the index: in
    // "A\n\nB" the B starts at twice lineHeight.
    if (lines[i].empty()) continue;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) continue;
    const int offsetX = style.alignment == 1 ? (width - rgba->w) / 2 : style.alignment == 2 ? width - rgba->w : 0;
    const int offsetY = static_cast<int>(i) * lineHeight;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && offsetY + y < picture->height(); ++y) {
      // A rendered line can differ from its measured width, so the copy is cut to what is left of
      // the row. Rows are copied singly because the surface's pitch may include padding.
      const int copy = std::min(rgba->w, width - std::max(0, offsetX));
      if (copy <= 0) break;
      std::memcpy(&pixels[(static_cast<std::size_t>(offsetY + y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(std::max(0, offsetX))) * 4],
                  static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                  static_cast<std::size_t>(copy) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }
  picture->Apply();
  // At 512 pictures the whole cache is emptied rather than one entry evicted; pictures still in
  // use survive through their shared pointers.
  if (cache.pictures.size() >= cacheLimit) cache.pictures.clear();
  cache.pictures.emplace(PictureKey{style, std::string(text)}, picture);
  return picture;
}

Vector2 MeasureText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  TTF_Font* font = Cache().Get(style.pixelSize, style.bold);
  if (!font) return {};
  const auto lines = Lines(font, text, style.wrapWidth);
  int width = 0;
  for (const auto& line : lines) width = std::max(width, WidthOf(font, line));
  return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(font) * static_cast<int>(lines.size()))};
}

void ClearTextCache() { Cache().pictures.clear(); }

}  // namespace engine
