/*
 * Builds a PNG in memory and sends it as base64 inside an OSC 1337 sequence ended by BEL.
 * EncodePng adds the chunks in the order the format demands: header, palette, pixels, end.
 * AppendChunk frames each one, with AppendBigEndian writing its length and checksum.
 */
#include "platform/terminal/iterm2_sender.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#include "platform/terminal/colour_depth.h"
#include "platform/terminal/kitty_sender.h"

namespace zyrak {
namespace {

void AppendBigEndian(uint32_t value, std::string& out) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// The length counts the data alone, but the CRC covers type and data, so start is taken after the
// length is written. IEND has length 0 and a CRC over its four letters.
void AppendChunk(std::string_view type, std::string_view data, std::string& out) {
  AppendBigEndian(static_cast<uint32_t>(data.size()), out);
  const size_t start = out.size();
  out += type;
  out += data;
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
  AppendBigEndian(static_cast<uint32_t>(crc), out);
}

}  // namespace

std::string EncodePng(const Picture& picture) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(static_cast<uint32_t>(picture.width), header);
  AppendBigEndian(static_cast<uint32_t>(picture.height), header);
  // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
  header += std::string_view("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, no interlace
  AppendChunk("IHDR", header, png);
  std::string palette;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = VgaColour(i);
    palette += static_cast<char>(c.r);
    palette += static_cast<char>(c.g);
    palette += static_cast<char>(c.b);
  }
  AppendChunk("PLTE", palette, png);
  // Each row: filter type 0, then its indexes.
  std::string rows;
  rows.reserve(static_cast<size_t>(picture.width + 1) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    rows += '\0';
    for (int x = 0; x < picture.width; ++x) rows += static_cast<char>(picture.at(x, y) & 15);
  }
  // compressBound gives room for the worst case; compress2 then sets packedSize to the bytes
  // really used, and the resize cuts the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    packedSize = 0;
  packed.resize(packedSize);
  AppendChunk("IDAT", packed, png);
  AppendChunk("IEND", {}, png);
  return png;
}

void AppendIterm2Picture(const Picture& picture, int columns, int rows, std::string& out) {
  const std::string png = EncodePng(picture);
  // The size is that of the PNG before base64; width and height without a unit count cells.
  out += "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + std::to_string(columns) +
         ";height=" + std::to_string(rows) + ";preserveAspectRatio=0:";
  AppendBase64(png, out);
  out += '\a';
}

}  // namespace zyrak
