/*
 * Encodes a Canvas as a PNG without compressing it. EncodePng puts a filter byte before each pixel
 * row, StoredZlib wraps the result in a zlib stream, and PutChunk frames each part with its length
 * and checksum.
 */
#include "server/backend/PngWriter.h"

#include <array>

namespace bt::server {
namespace {

std::uint32_t Crc32(const std::string& bytes, size_t from) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // The reflected form of the CRC-32 polynomial, matching the right shifts used when the table
      // is applied.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const size_t typeStart = out.size();
  out.append(type, 4);
  out += data;
  // The checksum covers the type and the data but not the length, hence the start at typeStart.
  PutBigEndian(out, Crc32(out, typeStart));
}

/// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
  std::string out = {'\x78', '\x01'};
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    // Adler-32 of the uncompressed bytes: the single byte 97 gives a = 98 and b = 98, stored as
    // 0x00620062.
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t offset = 0;
  do {
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465. The do
    // loop still writes one final block for empty input.
    const size_t length = std::min<size_t>(65535, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    // The length and its complement go low byte first, unlike the big-endian numbers elsewhere in
    // a PNG.
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(raw, offset, length);
    offset += length;
  } while (offset < raw.size());
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

void Canvas::Set(int x, int y, std::uint32_t colorRgba) {
  // Points outside the canvas are ignored, which keeps the index below within the buffer.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  // The top byte is red, so the bytes land in R, G, B, A order on any machine.
  for (int i = 0; i < 4; ++i) pixel[i] = static_cast<std::uint8_t>(colorRgba >> (24 - 8 * i));
}

std::string EncodePng(const Canvas& canvas) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(canvas.width));
  PutBigEndian(header, static_cast<std::uint32_t>(canvas.height));
  // The braces keep the zero bytes; a plain string literal would end at the first one.
  header += std::string{'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);
  std::string raw;
  raw.reserve((static_cast<size_t>(canvas.width) * 4 + 1) * canvas.height);
  for (int y = 0; y < canvas.height; ++y) {
    raw.push_back('\0');  // filter type None
    raw.append(reinterpret_cast<const char*>(&canvas.rgba[static_cast<size_t>(y) * canvas.width * 4]),
               static_cast<size_t>(canvas.width) * 4);
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace bt::server
