#include "engine/platform/JpegFile.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "engine/platform/PictureLimit.h"

namespace engine {
namespace {

/// libjpeg reports errors through error_exit, which must not return; the message is kept and the
/// decode jumps back to the step that began it.
struct Errors {
  jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it points to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = "";
};

Errors& ErrorsOf(j_common_ptr decoder) { return *reinterpret_cast<Errors*>(decoder->err); }

[[noreturn]] void OnError(j_common_ptr decoder) {
  (*decoder->err->format_message)(decoder, ErrorsOf(decoder).message);
  std::longjmp(ErrorsOf(decoder).jump, 1);
}

// Warnings (a picture cut short is shown as far as it goes, as browsers do) are not printed.
void OnMessage(j_common_ptr, int) {}

/// Called as libjpeg works through the data: a file of many tiny scans makes it decode the whole
/// picture once per scan, which libjpeg only warns about.
void OnProgress(j_common_ptr decoder) {
  if (reinterpret_cast<j_decompress_ptr>(decoder)->input_scan_number <= kMostJpegScans) return;
  std::snprintf(ErrorsOf(decoder).message, JMSG_LENGTH_MAX, "more than %d scans", kMostJpegScans);
  std::longjmp(ErrorsOf(decoder).jump, 1);
}

// The functions that call setjmp hold no object with a destructor, which a longjmp would skip.

bool ReadHeader(jpeg_decompress_struct& decoder, Errors& errors, jpeg_progress_mgr& progress,
                std::span<const std::uint8_t> bytes, int largestSide) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&decoder);
  // The most the largest allowed picture needs: the whole-picture coefficients (2 bytes each) of
  // four full-size components, which progressive and multi-scan pictures keep, and room for the
  // rest. libjpeg releases that honour the cap refuse more; 2.1 ignores it, and there the size
  // limit alone bounds what libjpeg allocates, to the same amount.
  decoder.mem->max_memory_to_use = static_cast<long>(largestSide) * largestSide * 8 + (16L << 20);
  progress.progress_monitor = OnProgress;
  decoder.progress = &progress;
  jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  return true;
}

bool ReadPixels(jpeg_decompress_struct& decoder, Errors& errors, std::vector<std::uint8_t>& pixels) {
  if (setjmp(errors.jump)) return false;
  const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  const std::size_t rowBytes = static_cast<std::size_t>(decoder.output_width) * 4;
  pixels.resize(rowBytes * decoder.output_height);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = pixels.data() + rowBytes * decoder.output_scanline;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  return true;
}

/// CMYK as Adobe's software writes it (stored inverted, which is what almost every CMYK JPEG is)
/// to RGBA, in place.
void CmykToRgba(std::vector<std::uint8_t>& pixels) {
  for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
    const unsigned black = pixels[at + 3];
    for (std::size_t channel = 0; channel < 3; ++channel)
      pixels[at + channel] = static_cast<std::uint8_t>((pixels[at + channel] * black + 127) / 255);
    pixels[at + 3] = 255;
  }
}

}  // namespace

Result<std::shared_ptr<Texture>> DecodeJpeg(std::span<const std::uint8_t> bytes, int largestSide) {
  jpeg_decompress_struct decoder{};
  Errors errors;
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnError;
  errors.manager.emit_message = OnMessage;
  jpeg_progress_mgr progress{};
  std::vector<std::uint8_t> pixels;
  const bool header = ReadHeader(decoder, errors, progress, bytes, largestSide);
  std::string error = HeaderRefusal(decoder.image_width, decoder.image_height, largestSide, header ? "" : errors.message);
  const bool decoded = error.empty() && ReadPixels(decoder, errors, pixels);
  if (error.empty() && !decoded) error = errors.message;
  const bool cmyk = decoder.out_color_space == JCS_CMYK;
  const int width = static_cast<int>(decoder.output_width), height = static_cast<int>(decoder.output_height);
  jpeg_destroy_decompress(&decoder);
  if (!decoded) return Failure(error);
  if (cmyk) CmykToRgba(pixels);
  auto texture = std::make_shared<Texture>();
  texture->Assign(width, height, std::move(pixels));
  return texture;
}

}  // namespace engine
