// The pixels the window must show, worked out without the window: the real
// program runs headless on the keys given, and each screen it then shows
// (text, or a picture) is drawn here pixel by pixel from the console font's
// glyph rows and the VGA palette, 640 x 480 times the scale, as a PPM file.
//   zyrak_window_reference SCALE KEYS FILE [KEYS FILE]...
// KEYS are typed from the language menu on (see ParseKeyScript; "" types
// nothing). A screen with a visible cursor or blinking text is refused, since
// a screenshot of it depends on the moment.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/run.h"
#include "input/help_file.h"
#include "platform/pixels/console_font.h"
#include "screen_checks.h"
#include "screen_test.h"

namespace {

constexpr uint32_t kPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Frame pixel (x, y) at scale s shows pixel (x / s, y * h / (480 s)) of a
// picture h pixels high and w wide, stretched to 4 : 3.
uint32_t TextPixel(const zyrak::TextScreen& screen, const zyrak::ConsoleFont& font, int scale, int x, int y) {
  const int sx = x / scale, sy = y * 400 / (480 * scale);
  const zyrak::Cell cell = screen.cells[(sy / 16) * 80 + sx / 8];
  const bool set = (font.rows[cell.ch][sy % 16] >> (7 - sx % 8)) & 1;
  return kPalette[set ? cell.attr & 15 : (cell.attr >> 4) & 7];
}

uint32_t PicturePixel(const zyrak::Picture& picture, int scale, int x, int y) {
  return kPalette[picture.at(x * picture.width / (640 * scale), y * picture.height / (480 * scale)) & 15];
}

template <typename PixelOf>
bool WritePpm(const std::string& path, int scale, PixelOf pixelOf) {
  std::ofstream out(path, std::ios::binary);
  const int w = 640 * scale, h = 480 * scale;
  out << "P6\n" << w << " " << h << "\n255\n";
  std::string row(static_cast<size_t>(w) * 3, '\0');
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t rgb = pixelOf(x, y);
      row[x * 3] = static_cast<char>(rgb >> 16);
      row[x * 3 + 1] = static_cast<char>((rgb >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<char>(rgb & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::cerr << "usage: zyrak_window_reference SCALE KEYS FILE [KEYS FILE]...\n";
    return 2;
  }
  const int scale = std::stoi(argv[1]);
  const auto font = zyrak::LoadConsoleFont();
  if (!font) {
    std::cerr << "zyrak_window_reference: no console font\n";
    return 1;
  }
  zyrak::test::ScreenTest program([](zyrak::Program& p) {
    p.State<zyrak::HelpState>().path = zyrak::test::ShippedHelpFile();
    zyrak::RunOnProgram(p, size_t{1} << 30);
  });
  for (int i = 2; i + 1 < argc; i += 2) {
    if (argv[i][0] != '\0') program.keys(argv[i]);
    zyrak::HeadlessBackend& backend = program.backend();
    bool written = false;
    if (backend.pictureShown()) {
      const zyrak::Picture picture = backend.picture();
      written =
          WritePpm(argv[i + 1], scale, [&](int x, int y) { return PicturePixel(picture, scale, x, y); });
    } else {
      const zyrak::TextScreen screen = backend.shown();
      bool blinks = false;
      for (const zyrak::Cell& cell : screen.cells) blinks = blinks || (cell.attr & 0x80);
      if (screen.cursorVisible || blinks) {
        std::cerr << "zyrak_window_reference: after '" << argv[i] << "' the screen blinks\n";
        return 1;
      }
      written = WritePpm(argv[i + 1], scale,
                         [&](int x, int y) { return TextPixel(screen, font->font, scale, x, y); });
    }
    if (!written) {
      std::cerr << "zyrak_window_reference: cannot write " << argv[i + 1] << "\n";
      return 1;
    }
  }
  return 0;
}
