#include "engine/platform/PngFile.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "engine/platform/PictureLimit.h"

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// libpng reports errors by longjmp; the message is kept for the caller.
void OnError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

/// The rows of `pixels` for libpng. Kept apart from the functions that call setjmp, which must
/// hold no object with a destructor that a longjmp would skip.
std::vector<png_bytep> Rows(std::uint8_t* pixels, int width, int height) {
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = pixels + static_cast<std::size_t>(y) * width * 4;
  return rows;
}

bool ReadHeader(png_structp png, png_infop info, std::FILE* file, int largestSide) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  // libpng refuses the same sizes itself as it reads the header, so nothing it sizes by them is made.
  png_set_user_limits(png, static_cast<png_uint_32>(largestSide), static_cast<png_uint_32>(largestSide));
  // Each chunk's CRC already guards the data; the zlib stream's own checksum costs a tenth of the decode.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  return true;
}

bool ReadPixels(png_structp png, png_infop info, std::vector<std::uint8_t>& pixels, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_uint_32 columns = 0, lines = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &columns, &lines, &depth, &colour, &interlace, nullptr, nullptr);
  // Every kind becomes 8-bit RGBA, as the textures hold it.
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(columns) * 4) png_error(png, "unexpected row layout");
  pixels.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(lines) * 4);
  rows = Rows(pixels.data(), static_cast<int>(columns), static_cast<int>(lines));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool Encode(png_structp png, png_infop info, std::FILE* file, const std::uint8_t* rgba, int width, int height,
            std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  // zlib level 1 and the one "up" filter instead of trying every filter on every row: a 1280x720
  // frame takes about a fifth of the default's time, at about 1.4 times the size.
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  rows = Rows(const_cast<std::uint8_t*>(rgba), width, height);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

/// One libpng read: the header first, then the pixels if they are wanted.
class PngReader {
 public:
  PngReader() : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &libpngError_, OnError, OnWarning)) {
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  /// The size the header states, refused outside 1 to `largestSide` pixels a side. With
  /// `headerOnly`, the stream may end right after the header chunk.
  [[nodiscard]] Result<PictureSize> Header(std::FILE* in, int largestSide, bool headerOnly) {
    if (!info_) return Failure("out of memory");
    const bool read = ReadHeader(png_, info_, in, largestSide);
    const long width = static_cast<long>(png_get_image_width(png_, info_));
    const long height = static_cast<long>(png_get_image_height(png_, info_));
    // libpng sets the size only once the header chunk and its CRC have been read.
    const bool headerRead = read || (headerOnly && width != 0 && height != 0);
    const std::string headerError = headerRead ? "" : libpngError_.empty() ? "the header does not read" : libpngError_;
    if (std::string refusal = HeaderRefusal(width, height, largestSide, headerError); !refusal.empty())
      return Failure(std::move(refusal));
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
  }
  /// The picture, once Header has accepted its size.
  [[nodiscard]] Result<std::shared_ptr<Texture>> Picture(PictureSize size) {
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    if (!ReadPixels(png_, info_, pixels, rows)) return Failure(libpngError_.empty() ? "out of memory" : libpngError_);
    auto texture = std::make_shared<Texture>();
    texture->Assign(size.width, size.height, std::move(pixels));
    return texture;
  }

 private:
  std::string libpngError_;
  png_structp png_;
  png_infop info_ = nullptr;
};

/// A read stream of bytes in memory; null when there are none.
File MemoryStream(std::span<const std::uint8_t> bytes) {
  return File(bytes.empty() ? nullptr : fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb"));
}

}  // namespace

Result<std::shared_ptr<Texture>> DecodePng(std::span<const std::uint8_t> bytes, int largestSide) {
  // libpng reads from a stream; a memory stream of the bytes serves.
  File in = MemoryStream(bytes);
  if (!in) return Failure("no picture data");
  return DecodePng(in.get(), largestSide);
}

Result<std::shared_ptr<Texture>> ReadPngFile(const std::filesystem::path& file) {
  File in(std::fopen(file.c_str(), "rb"));
  if (!in) return Failure("cannot open the file");
  return DecodePng(in.get(), kLargestTextureSide);
}

Result<std::shared_ptr<Texture>> DecodePng(std::FILE* in, int largestSide) {
  PngReader reader;
  const Result<PictureSize> size = reader.Header(in, largestSide, false);
  if (!size) return Failure(size.error());
  return reader.Picture(*size);
}

Result<PictureSize> ReadPngSize(std::span<const std::uint8_t> head) {
  File in = MemoryStream(head.first(std::min(head.size(), kPngHeaderBytes)));
  if (!in) return Failure("no picture data");
  PngReader reader;
  return reader.Header(in.get(), kLargestTextureSide, true);
}

Result<void> WritePngFile(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height) {
  File out(std::fopen(file.c_str(), "wb"));
  if (!out) return Failure("cannot open the file for writing");
  std::string error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_bytep> rows;
  const bool written = info && Encode(png, info, out.get(), rgba, width, height, rows);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) return Failure(error.empty() ? "out of memory" : error);
  if (std::fclose(out.release()) != 0) return Failure("cannot finish writing the file");
  return {};
}

}  // namespace engine
