/*
 * Builds kitty graphics commands as text appended to a caller's string; nothing is written to the
 * terminal here. A picture's palette indexes become RGB bytes, which zlib deflates and base64
 * turns into printable characters, split over as many commands as the length needs. Drawing and
 * deleting share one image id, so a delete acts on the picture drawn before.
 */
#include "platform/terminal/kitty_sender.h"

#include <zlib.h>

#include <vector>

#include "platform/terminal/colour_depth.h"

namespace zyrak {
namespace {

// Base64 characters a command may carry; a multiple of 4.
constexpr size_t kChunk = 4096;

}  // namespace

void AppendBase64(std::string_view bytes, std::string& out) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                       static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 |
                       static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes are left over: missing bits count as zero and '=' fills the group to four
  // characters. The single byte 0x4D gives digits 19 and 16, so "TQ==".
  if (i < bytes.size()) {
    uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
}

void AppendKittyPicture(const Picture& picture, int columns, int rows, std::string& out) {
  std::vector<uint8_t> rgb(picture.pixels.size() * 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgb c = VgaColour(picture.pixels[i]);
    rgb[3 * i] = static_cast<uint8_t>(c.r);
    rgb[3 * i + 1] = static_cast<uint8_t>(c.g);
    rgb[3 * i + 2] = static_cast<uint8_t>(c.b);
  }
  // compress2 needs room for the worst case and then overwrites packedSize with the length used,
  // hence the resize after it. If it fails, nothing has been appended to `out` yet.
  uLongf packedSize = compressBound(static_cast<uLong>(rgb.size()));
  std::string packed(packedSize, '\0');
  // Level 1: a plot is mostly one colour, and speed matters more than bytes.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rgb.data(),
                static_cast<uLong>(rgb.size()), 1) != Z_OK)
    return;
  packed.resize(packedSize);
  std::string data;
  AppendBase64(packed, data);

  // Only the first command carries the picture's settings; m=1 announces more data and m=0 ends
  // it. With 10000 characters the pieces are 4096, 4096 and 1808, marked 1, 1, 0.
  for (size_t at = 0; at < data.size() || at == 0; at += kChunk) {
    const bool last = at + kChunk >= data.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=24,o=z,q=2,C=1,i=" + std::to_string(kKittyImageId) +
             ",p=1,s=" + std::to_string(picture.width) + ",v=" + std::to_string(picture.height) +
             ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(data, at, kChunk);
    out += "\x1b\\";
    if (data.empty()) break;
  }
}

void AppendKittyDelete(std::string& out) {
  out += "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(kKittyImageId) + "\x1b\\";
}

}  // namespace zyrak
