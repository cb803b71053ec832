#include "platform/terminal/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/terminal/colour_depth.h"

namespace zyrak {
namespace {

void AppendNumber(int n, std::string& out) { out += std::to_string(n); }

void AppendRun(int count, char sixel, std::string& out) {
  if (count <= 0) return;
  if (count > 3) {
    out += '!';
    AppendNumber(count, out);
    out += sixel;
  } else {
    out.append(static_cast<size_t>(count), sixel);
  }
}

}  // namespace

void AppendSixelPicture(const Picture& picture, std::string& out) {
  // Aspect 1:1, pixels not drawn keep the background (there are none).
  out += "\x1bP0;1;0q\"1;1;";
  AppendNumber(picture.width, out);
  out += ';';
  AppendNumber(picture.height, out);
  for (int c = 0; c < 16; ++c) {
    const Rgb rgb = VgaColour(c);
    out += '#';
    AppendNumber(c, out);
    out += ";2;";
    AppendNumber((rgb.r * 100 + 127) / 255, out);
    out += ';';
    AppendNumber((rgb.g * 100 + 127) / 255, out);
    out += ';';
    AppendNumber((rgb.b * 100 + 127) / 255, out);
  }
  // The six bits of each column for each colour, made in one pass over the
  // band's rows.
  const size_t width = static_cast<size_t>(picture.width);
  std::vector<uint8_t> bits(16 * width, 0);
  for (int top = 0; top < picture.height; top += 6) {
    const int rows = std::min(6, picture.height - top);
    // Which colours the band has, and where each one's last pixel is.
    std::array<int, 16> last{};
    last.fill(-1);
    for (int k = 0; k < rows; ++k) {
      const uint8_t* row = &picture.pixels[static_cast<size_t>(top + k) * width];
      const auto bit = static_cast<uint8_t>(1 << k);
      for (int x = 0; x < picture.width; ++x) {
        const int c = row[x] & 15;
        bits[c * width + static_cast<size_t>(x)] |= bit;
        last[c] = std::max(last[c], x);
      }
    }
    bool first = true;
    for (int c = 0; c < 16; ++c) {
      if (last[c] < 0) continue;
      uint8_t* colourBits = &bits[c * width];
      if (!first) out += '$';  // back to the band's start for the next colour
      first = false;
      out += '#';
      AppendNumber(c, out);
      char run = static_cast<char>(63 + colourBits[0]);
      int count = 0;
      for (int x = 0; x <= last[c]; ++x) {
        const char sixel = static_cast<char>(63 + colourBits[x]);
        if (sixel != run) {
          AppendRun(count, run, out);
          run = sixel;
          count = 0;
        }
        ++count;
      }
      AppendRun(count, run, out);
      std::fill(colourBits, colourBits + last[c] + 1, uint8_t{0});
    }
    if (top + 6 < picture.height) out += '-';
  }
  out += "\x1b\\";
}

}  // namespace zyrak
