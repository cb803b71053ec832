// Pictures turned into terminal output: where a picture goes in the
// terminal, the shrink that keeps thin lines, the sixel, kitty and iTerm2
// images read back pixel for pixel, and symbol art read back cell by cell.
#include "platform/terminal/picture_output.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "platform/terminal/kitty_sender.h"
#include "platform/terminal/sixel_encoder.h"

namespace zyrak {
namespace {

constexpr uint8_t kBlue = 1, kLightBlue = 9, kLightCyan = 11, kYellow = 14, kWhite = 15;

bool Has(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

Picture Filled(int width, int height, uint8_t colour) {
  Picture p(width, height);
  std::fill(p.pixels.begin(), p.pixels.end(), colour);
  return p;
}

TEST(FitPicture, KeepsTheShapeAndCentres) {
  struct Case {
    int width, height;
    TerminalGeometry terminal;
    CellArea want;
  };
  const Case cases[] = {
      {640, 480, {80, 25, 8, 16}, {6, 0, 67, 25}},     // height decides: 536 x 400 pixels
      {640, 480, {200, 60, 8, 16}, {20, 0, 160, 60}},  // exactly 4:3
      {640, 480, {80, 25, 9, 19}, {5, 0, 70, 25}},     // xterm's cells
      {640, 480, {40, 50, 8, 16}, {0, 17, 40, 15}},    // width decides: tall and narrow
      {320, 200, {80, 25, 8, 16}, {0, 0, 80, 25}},     // 16:10 on 640 x 400
      {640, 480, {0, 0, 8, 16}, {0, 0, 0, 0}},         // nothing to fit into
  };
  for (const Case& c : cases) {
    const CellArea area = FitPicture(c.width, c.height, c.terminal);
    EXPECT_EQ(area, c.want) << c.width << "x" << c.height << " in " << c.terminal.columns << "x"
                            << c.terminal.rows << ": " << area.left << "," << area.top << " " << area.columns
                            << "x" << area.rows;
  }
}

TEST(ScaleKeepingBrightest, OnePixelLinesSurviveAShrink) {
  Picture p = Filled(640, 480, kBlue);
  for (int x = 0; x < 640; ++x) p.at(x, 241) = kWhite;  // a line no sample grid would hit twice
  for (int y = 0; y < 480; ++y) p.at(323, y) = kYellow;
  p.at(600, 17) = kLightCyan;  // a single dot
  const Picture s = ScaleKeepingBrightest(p, 67, 50);
  int whiteRows = 0, yellowColumns = 0;
  for (int y = 0; y < s.height; ++y) whiteRows += s.at(10, y) == kWhite;
  for (int x = 0; x < s.width; ++x) yellowColumns += s.at(x, 10) == kYellow;
  EXPECT_EQ(whiteRows, 1);
  EXPECT_EQ(yellowColumns, 1);
  EXPECT_EQ(s.at(600 * 67 / 640, 17 * 50 / 480), kLightCyan);
  EXPECT_EQ(s.at(0, 0), kBlue);
  // Where the lines cross, the brighter (White) wins.
  EXPECT_EQ(s.at(323 * 67 / 640, 241 * 50 / 480), kWhite);
}

TEST(ScaleKeepingBrightest, ABlowUpRepeatsPixels) {
  Picture p(3, 2);
  p.pixels = {1, 14, 15, 2, 3, 4};
  const Picture s = ScaleKeepingBrightest(p, 6, 4);
  const std::vector<uint8_t> want = {1, 1, 14, 14, 15, 15, 1, 1, 14, 14, 15, 15,
                                     2, 2, 3,  3,  4,  4,  2, 2, 3,  3,  4,  4};
  EXPECT_EQ(s.pixels, want);
}

// Reads a sixel image back: the pixels each colour register painted and the
// registers' definitions (percentages).
struct Sixel {
  int width = 0, height = 0;
  std::map<std::pair<int, int>, int> pixels;
  std::map<int, std::vector<int>> registers;
};

Sixel ReadSixel(std::string_view s) {
  Sixel image;
  const size_t q = s.find('q');
  const size_t end = s.find("\x1b\\");
  EXPECT_EQ(s.substr(0, 2), "\x1bP");
  EXPECT_NE(q, std::string_view::npos);
  EXPECT_EQ(end, s.size() - 2);
  size_t i = q + 1;
  auto number = [&] {
    int n = 0;
    while (i < end && s[i] >= '0' && s[i] <= '9') n = n * 10 + (s[i++] - '0');
    return n;
  };
  int x = 0, band = 0, colour = 0;
  while (i < end) {
    const char c = s[i];
    if (c == '"') {
      ++i;
      number();
      ++i;
      number();
      ++i;
      image.width = number();
      ++i;
      image.height = number();
    } else if (c == '#') {
      ++i;
      colour = number();
      if (i < end && s[i] == ';') {
        std::vector<int> definition;
        while (i < end && s[i] == ';') {
          ++i;
          definition.push_back(number());
        }
        image.registers[colour] = definition;
      }
    } else if (c == '$') {
      x = 0;
      ++i;
    } else if (c == '-') {
      x = 0;
      ++band;
      ++i;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++i;
        repeat = number();
      }
      const int bits = s[i++] - 63;
      EXPECT_GE(bits, 0);
      EXPECT_LT(bits, 64);
      for (int r = 0; r < repeat; ++r, ++x)
        for (int k = 0; k < 6; ++k)
          if (bits & (1 << k)) image.pixels[{x, band * 6 + k}] = colour;
    }
  }
  return image;
}

TEST(SixelEncoder, ReadsBackPixelForPixel) {
  // Bands where a colour's last pixel sits in an earlier row than another
  // row's, lines in several colours, and a height that is not a whole band.
  Picture p = Filled(97, 23, kBlue);
  for (int x = 0; x < 97; ++x) p.at(x, x * 22 / 96) = kYellow;
  for (int x = 0; x < 97; ++x) p.at(96 - x, x * 22 / 96) = kLightCyan;
  for (int y = 0; y < 23; ++y) p.at(48, y) = kWhite;
  p.at(0, 22) = 0;
  for (int x = 10; x < 60; ++x) p.at(x, 12) = kLightBlue;
  std::string out;
  AppendSixelPicture(p, out);
  const Sixel image = ReadSixel(out);
  EXPECT_EQ(image.width, 97);
  EXPECT_EQ(image.height, 23);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 97; ++x) {
      const auto at = image.pixels.find({x, y});
      ASSERT_NE(at, image.pixels.end()) << x << "," << y;
      EXPECT_EQ(at->second, p.at(x, y)) << x << "," << y;
    }
  EXPECT_EQ(image.pixels.size(), 97u * 23u);  // nothing outside the picture
  // The 16 registers hold the palette in percent (VGA's 0xAA is 67 %).
  ASSERT_EQ(image.registers.size(), 16u);
  EXPECT_EQ(image.registers.at(1), (std::vector<int>{2, 0, 0, 67}));
  EXPECT_EQ(image.registers.at(14), (std::vector<int>{2, 100, 100, 33}));
  EXPECT_LT(out.size(), 2000u);  // runs are counted, not repeated
}

// Decodes standard base64.
std::string DecodeBase64(std::string_view base64) {
  std::string bytes;
  uint32_t value = 0;
  int bits = 0;
  for (char c : base64) {
    if (c == '=') break;
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    value = (value << 6) | static_cast<uint32_t>(std::string_view(digits).find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return bytes;
}

// The RGB pixels and the commands of a kitty picture.
struct Kitty {
  std::vector<std::string> commands;  // the control part of each
  std::string rgb;
};

Kitty ReadKitty(std::string_view out) {
  Kitty k;
  std::string base64;
  size_t at = 0;
  while ((at = out.find("\x1b_G", at)) != std::string_view::npos) {
    const size_t end = out.find("\x1b\\", at);
    const size_t semicolon = out.find(';', at);
    EXPECT_LT(semicolon, end);
    k.commands.emplace_back(out.substr(at + 3, semicolon - at - 3));
    EXPECT_LE(end - semicolon - 1, 4096u);
    base64.append(out.substr(semicolon + 1, end - semicolon - 1));
    at = end;
  }
  const std::string packed = DecodeBase64(base64);
  k.rgb.resize(10 * 1000 * 1000);
  uLongf size = k.rgb.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(k.rgb.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  k.rgb.resize(size);
  return k;
}

TEST(KittySender, DeflatedRgbInChunksUnderOneImageId) {
  Picture p = Filled(320, 200, kBlue);
  uint32_t noise = 865;  // hard to deflate: several chunks
  for (uint8_t& pixel : p.pixels) pixel = static_cast<uint8_t>((noise = noise * 1103515245u + 12345u) >> 28);
  std::string out;
  AppendKittyPicture(p, 53, 20, out);
  const Kitty k = ReadKitty(out);
  ASSERT_GE(k.commands.size(), 2u);
  const std::string id = "i=" + std::to_string(kKittyImageId);
  const std::string& first = k.commands.front();
  for (std::string_view key : {"a=T", "f=24", "o=z", "s=320", "v=200", "c=53", "r=20", "q=2", "C=1", "m=1"})
    EXPECT_NE(first.find(key), std::string::npos) << key << " in " << first;
  EXPECT_NE(first.find(id), std::string::npos);
  for (size_t i = 1; i + 1 < k.commands.size(); ++i) EXPECT_EQ(k.commands[i], "m=1");
  EXPECT_EQ(k.commands.back(), "m=0");
  ASSERT_EQ(k.rgb.size(), 320u * 200u * 3u);
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 35}, {100, 100}, {319, 199}, {15, 105}}) {
    const Rgb want = VgaColour(p.at(x, y));
    const size_t i = (static_cast<size_t>(y) * 320 + x) * 3;
    EXPECT_EQ(static_cast<uint8_t>(k.rgb[i]), want.r) << x << "," << y;
    EXPECT_EQ(static_cast<uint8_t>(k.rgb[i + 1]), want.g);
    EXPECT_EQ(static_cast<uint8_t>(k.rgb[i + 2]), want.b);
  }
  // The next frame replaces this one; leaving deletes it and frees its data.
  std::string leave;
  AppendKittyDelete(leave);
  EXPECT_EQ(leave, "\x1b_Ga=d,d=I,q=2," + id + "\x1b\\");
}

TEST(Base64, PaddingAndAllDigits) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\xbf", "+/+/"}};
  for (const auto& [in, want] : cases) {
    std::string out;
    AppendBase64(in, out);
    EXPECT_EQ(out, want) << in;
  }
}

TEST(PictureOutput, SymbolArtIsPlacedRowByRowWithItsTextAsText) {
  PictureOutput output(PictureMode::kSymbols, ColourDepth::kTrueColour);
  Picture p = Filled(640, 480, kBlue);
  for (int x = 10; x <= 630; ++x) p.at(x, 240) = kWhite;
  std::string out;
  output.Append(p, {80, 25, 8, 16}, PictureText{274, 470, kLightBlue, "Press a key!"}, out);
  EXPECT_EQ(out.find('\n'), std::string::npos) << "rows must be placed, not fed";
  EXPECT_NE(out.find("\x1b[?25l"), std::string::npos);
  for (int row = 1; row <= 25; ++row)
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";7H"), std::string::npos) << row;
  // Column 6 + 274 * 67 / 640 of the picture's 67, on its bottom row, in
  // LightBlue on Blue.
  EXPECT_NE(out.find("\x1b[38;2;85;85;255;48;2;0;0;170m"), std::string::npos);
  EXPECT_NE(out.find("\x1b[25;35HPress a key!"), std::string::npos);
}

// Symbol art read back cell by cell: the glyph and the colours (true colour)
// in force where it was written.
struct TextCell {
  std::string glyph;
  std::string foreground, background;
};

using TextCells = std::map<std::pair<int, int>, TextCell>;

// Written over `cells` (what the terminal showed before).
TextCells ReadCells(std::string_view out, TextCells cells = {}) {
  std::string foreground, background;
  int row = 0, column = 0;
  size_t i = 0;
  while (i < out.size()) {
    if (out[i] == '\x1b') {
      const size_t end = out.find_first_of("HmJlhC", i + 2);
      const std::string_view body = out.substr(i + 2, end - i - 2);
      if (out[end] == 'C') {
        column += body.empty() ? 1 : std::stoi(std::string(body));
      } else if (out[end] == 'H') {
        const size_t semicolon = body.find(';');
        row = std::stoi(std::string(body.substr(0, semicolon))) - 1;
        column = std::stoi(std::string(body.substr(semicolon + 1))) - 1;
      } else if (out[end] == 'm') {
        const size_t back = body.find("48;2;");
        if (body.starts_with("38;2;"))
          foreground = body.substr(0, back == std::string_view::npos ? body.size() : back - 1);
        if (back != std::string_view::npos) background = body.substr(back);
        if (body == "0") foreground = background = "";
      }
      i = end + 1;
      continue;
    }
    size_t length = 1;
    while (i + length < out.size() && (out[i + length] & 0xc0) == 0x80) ++length;
    cells[{column++, row}] = {std::string(out.substr(i, length)), foreground, background};
    i += length;
  }
  return cells;
}

std::string TrueColour(int colour, bool background) {
  const Rgb c = VgaColour(colour);
  return std::string(background ? "48;2;" : "38;2;") + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" +
         std::to_string(c.b);
}

TEST(PictureOutput, SymbolArtDrawsLinesInBrailleWithExactColours) {
  PictureOutput output(PictureMode::kSymbols, ColourDepth::kTrueColour);
  // 320 x 200 pixels on 40 x 25 square cells: a dot 4 x 2 pixels.
  const TerminalGeometry terminal{40, 25, 8, 8};
  Picture p = Filled(320, 200, kBlue);
  for (int x = 0; x < 320; ++x) p.at(x, 85) = kYellow;      // the third dots of row 10
  for (int y = 0; y < 120; ++y) p.at(241, y) = kLightCyan;  // the left dots of column 30, rows 0-14
  std::string out;
  output.Append(p, terminal, std::nullopt, out);
  EXPECT_EQ(out.find('\n'), std::string::npos);
  const auto cells = ReadCells(out);
  ASSERT_EQ(cells.size(), 40u * 25u);
  const std::string yellow = TrueColour(kYellow, false), cyan = TrueColour(kLightCyan, false);
  const std::string blueBack = TrueColour(kBlue, true);
  for (const auto& [at, cell] : cells) {
    const auto [column, row] = at;
    EXPECT_EQ(cell.background, blueBack) << column << "," << row;
    if (row == 10 && column != 30) {
      EXPECT_EQ(cell.glyph, "\u2824") << column;
      EXPECT_EQ(cell.foreground, yellow) << column;
    } else if (column == 30 && row < 15 && row != 10) {
      EXPECT_EQ(cell.glyph, "\u2847") << row;
      EXPECT_EQ(cell.foreground, cyan) << row;
    } else if (row != 10) {
      EXPECT_EQ(cell.glyph, " ") << column << "," << row;
    }
  }
  // Where they cross, the colour the picture has less of draws both lines.
  EXPECT_EQ(cells.at({30, 10}).glyph, "\u2867");
  EXPECT_EQ(cells.at({30, 10}).foreground, cyan);
  // Colours are set only where they change.
  size_t colourChanges = 0;
  for (size_t at = 0; (at = out.find("\x1b[38;", at)) != std::string::npos; ++at) ++colourChanges;
  for (size_t at = 0; (at = out.find("\x1b[48;", at)) != std::string::npos; ++at) ++colourChanges;
  EXPECT_LT(colourChanges, 80u);
}

// A picture in place of the last one (the viewer turning) costs only the
// cells that changed: no clearing, and written over the last frame it reads
// back as the new picture drawn whole, its text kept where it stood. Another
// text, or another terminal size, draws it whole again.
TEST(PictureOutput, SymbolArtInPlaceOfTheLastSendsOnlyTheCellsThatChanged) {
  const TerminalGeometry terminal{80, 25, 8, 16};
  const PictureText text{274, 470, kLightBlue, "Press a key!"};
  Picture first = Filled(640, 480, kBlue);
  for (int x = 10; x <= 630; ++x) first.at(x, 240) = kWhite;
  Picture second = first;
  for (int i = 0; i < 200; ++i) second.at(320 + i, 240 - i) = kYellow;  // a new line
  for (int y = 460; y < 480; ++y) second.at(300, y) = kYellow;          // through the text

  PictureOutput output(PictureMode::kSymbols, ColourDepth::kTrueColour);
  std::string whole, change;
  output.Append(first, terminal, text, whole);
  output.Append(second, terminal, text, change);
  EXPECT_FALSE(Has(change, "\x1b[2J"));
  EXPECT_LT(change.size(), whole.size() / 5);
  const TextCells after = ReadCells(change, ReadCells(whole));

  PictureOutput fresh(PictureMode::kSymbols, ColourDepth::kTrueColour);
  std::string secondWhole;
  fresh.Append(second, terminal, text, secondWhole);
  const TextCells want = ReadCells(secondWhole);
  ASSERT_EQ(after.size(), want.size());
  for (const auto& [at, cell] : want) {
    const TextCell& got = after.at(at);
    EXPECT_EQ(got.glyph, cell.glyph) << at.first << "," << at.second;
    // The colours a cell was written in (runs share them).
    if (got.glyph != " ") {
      EXPECT_EQ(got.foreground, cell.foreground) << at.first << "," << at.second;
    }
    EXPECT_EQ(got.background, cell.background) << at.first << "," << at.second;
  }

  std::string same;
  output.Append(second, terminal, text, same);
  EXPECT_EQ(same, "");
  for (const auto& [otherTerminal, otherText] :
       {std::pair{terminal, PictureText{274, 470, kLightBlue, "Press a key"}},
        std::pair{TerminalGeometry{120, 40, 8, 16}, text}}) {
    std::string again;
    output.Append(first, otherTerminal, otherText, again);
    EXPECT_TRUE(Has(again, "\x1b[2J"));
    EXPECT_TRUE(Has(again, otherText.utf8));
  }
  std::string left, afterLeaving;
  output.AppendLeave(left);
  output.Append(first, TerminalGeometry{120, 40, 8, 16}, text, afterLeaving);
  EXPECT_TRUE(Has(afterLeaving, "\x1b[2J"));
}

// At 16 colours only the dark eight are backgrounds: a cell on a bright
// colour is drawn the other way round.
TEST(PictureOutput, SymbolArtAt16ColoursKeepsBrightColoursInTheForeground) {
  PictureOutput output(PictureMode::kSymbols, ColourDepth::kAnsi16);
  Picture p = Filled(4, 2, kWhite);
  p.at(0, 1) = kBlue;  // the left cell: White but for its bottom left quarter
  std::string out;
  output.Append(p, {2, 1, 8, 8}, std::nullopt, out);
  // White dots (97) on Blue (44) but for the bottom left ones; then all
  // White, its gaps in the dark one of White (47).
  EXPECT_NE(out.find("\x1b[1;1H\x1b[97;44m\u28bb\x1b[47m\u2588"), std::string::npos)
      << testing::PrintToString(out);
}

uint32_t BigEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// An iTerm2 picture read back: its arguments, and the PNG's palette and
// pixels (8-bit palette indexes, rows unfiltered), each chunk's CRC checked.
struct Iterm2Image {
  std::string arguments;
  int width = 0, height = 0;
  std::string palette;
  std::vector<uint8_t> pixels;
};

Iterm2Image ReadIterm2(std::string_view out) {
  Iterm2Image image;
  constexpr std::string_view kStart = "\x1b]1337;File=";
  const size_t start = out.find(kStart);
  const size_t colon = out.find(':', start);
  const size_t end = out.find('\a', colon);
  EXPECT_NE(start, std::string_view::npos);
  EXPECT_NE(end, std::string_view::npos);
  image.arguments = out.substr(start + kStart.size(), colon - start - kStart.size());
  const std::string png = DecodeBase64(out.substr(colon + 1, end - colon - 1));
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_NE(image.arguments.find("size=" + std::to_string(png.size()) + ";"), std::string::npos);
  std::string packed;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, length);
    EXPECT_EQ(BigEndian(png, at + 8 + length),
              crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4))
        << type;
    if (type == "IHDR") {
      image.width = static_cast<int>(BigEndian(data, 0));
      image.height = static_cast<int>(BigEndian(data, 4));
      EXPECT_EQ(data.substr(8), std::string("\x08\x03\0\0\0", 5));
    }
    if (type == "PLTE") image.palette = data;
    if (type == "IDAT") packed += data;
    at += 12 + length;
  }
  std::string rows(static_cast<size_t>(image.width + 1) * image.height, '\0');
  uLongf size = rows.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  EXPECT_EQ(size, rows.size());
  for (int y = 0; y < image.height; ++y) {
    EXPECT_EQ(rows[static_cast<size_t>(y) * (image.width + 1)], '\0') << "filter of row " << y;
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(static_cast<uint8_t>(rows[static_cast<size_t>(y) * (image.width + 1) + 1 + x]));
  }
  return image;
}

TEST(PictureOutput, Iterm2SendsAPalettePngOfTheCellsPixels) {
  Picture p = Filled(640, 480, kBlue);
  for (int x = 0; x < 640; ++x) p.at(x, 241) = kWhite;
  for (int y = 0; y < 480; ++y) p.at(323, y) = kYellow;
  PictureOutput output(PictureMode::kIterm2, ColourDepth::kTrueColour);
  std::string out;
  output.Append(p, {80, 25, 8, 16}, std::nullopt, out);
  EXPECT_NE(out.find("\x1b[1;7H\x1b]1337;File="), std::string::npos);  // placed like the symbol art
  const Iterm2Image image = ReadIterm2(out);
  for (std::string_view key : {"inline=1", "width=67", "height=25", "preserveAspectRatio=0"})
    EXPECT_NE(image.arguments.find(key), std::string::npos) << key << " in " << image.arguments;
  // The picture at the cells' 536 x 400 pixels, the thin lines kept.
  const Picture want = ScaleKeepingBrightest(p, 67 * 8, 25 * 16);
  ASSERT_EQ(image.width, want.width);
  ASSERT_EQ(image.height, want.height);
  EXPECT_EQ(image.pixels, want.pixels);
  ASSERT_EQ(image.palette.size(), 48u);
  for (int i = 0; i < 16; ++i) {
    const Rgb c = VgaColour(i);
    EXPECT_EQ(static_cast<uint8_t>(image.palette[3 * i]), c.r) << i;
    EXPECT_EQ(static_cast<uint8_t>(image.palette[3 * i + 1]), c.g) << i;
    EXPECT_EQ(static_cast<uint8_t>(image.palette[3 * i + 2]), c.b) << i;
  }
  EXPECT_LT(out.size(), 20000u);
}

// A sixel image is the picture alone, placed by the cursor with sixel display
// mode reset, within the terminal's largest image and off the last row.
TEST(PictureOutput, SixelIsThePictureAloneWithinTheLargestImageAndOffTheLastRow) {
  struct Case {
    TerminalGeometry terminal;
    int width, height;
    std::string_view cursor;
  };
  const Case cases[] = {
      // 80 x 24 cells of 8 x 16 are 640 x 384: 512 x 384 from column 9.
      {{80, 25, 8, 16}, 512, 384, "\x1b[1;9H"},
      // 120 x 39 cells of 9 x 17 are 1080 x 663, wider than xterm's 1000:
      // 98 x 39 cells, 882 x 661 pixels, from column 12.
      {{120, 40, 9, 17}, 882, 661, "\x1b[1;12H"},
      // A maximised window, 211 x 58 cells of 9 x 17: 1000 high at most.
      {{211, 58, 9, 17}, 1000, 750, "\x1b[7;50H"},
      // A terminal that draws larger images, and one that told a small limit.
      {{120, 60, 9, 17, 4000, 4000}, 1080, 810, "\x1b[7;1H"},
      {{80, 25, 8, 16, 320, 200}, 266, 200, "\x1b[6;24H"},
  };
  for (const Case& c : cases) {
    PictureOutput output(PictureMode::kSixel, ColourDepth::kTrueColour);
    std::string out;
    output.Append(Filled(640, 480, kBlue), c.terminal, std::nullopt, out);
    const size_t start = out.find("\x1bP");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(out.find("\x1b[?80l"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[?80h"), std::string::npos);
    EXPECT_NE(out.find(std::string(c.cursor) + "\x1bP"), std::string::npos)
        << c.width << ": " << testing::PrintToString(out.substr(0, start));
    const Sixel image = ReadSixel(std::string_view(out).substr(start));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_LE(image.width, c.terminal.sixelMaxWidth);
    EXPECT_LE(image.height, c.terminal.sixelMaxHeight);
    EXPECT_EQ(image.pixels.at({0, 0}), kBlue);
    EXPECT_EQ(image.pixels.at({c.width - 1, c.height - 1}), kBlue);
    // Rows down to the image's last one, which is not the terminal's.
    const int top = std::stoi(std::string(c.cursor.substr(2)));
    EXPECT_LT(top - 1 + (c.height + c.terminal.cellHeight - 1) / c.terminal.cellHeight, c.terminal.rows);
  }
}

TEST(PictureOutput, SixelDisplayModeAsTheTerminalHadIt) {
  PictureOutput output(PictureMode::kSixel, ColourDepth::kTrueColour);
  std::string leave;
  output.AppendLeave(leave);
  EXPECT_EQ(leave.find("\x1b[?80"), std::string::npos);  // never set: nothing to put back
  EXPECT_NE(leave.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(output.RestoreWhileShown(), "");
  // A terminal that had the mode set gets it back.
  output.SetSixelDisplayModeAfter(true);
  leave.clear();
  output.AppendLeave(leave);
  EXPECT_NE(leave.find("\x1b[?80h"), std::string::npos);
  EXPECT_EQ(output.RestoreWhileShown(), "\x1b[?80h");
}

// Whatever the terminal claims, a picture stays within what a 4K screen holds.
TEST(FitPixels, KeepsTheShapeWithinTheBoxAndTheCap) {
  EXPECT_EQ(FitPixels(640, 480, 1000, 1000), std::make_pair(1000, 750));
  EXPECT_EQ(FitPixels(640, 480, 2000, 750), std::make_pair(1000, 750));
  EXPECT_EQ(FitPixels(320, 200, 1, 1), std::make_pair(1, 1));
  const auto [w, h] = FitPixels(640, 480, 99999, 99999);
  EXPECT_LE(int64_t{w} * h, kMaxPicturePixels);
  EXPECT_NEAR(double(w) / h, 640.0 / 480, 0.01);
}

// Whatever the environment says of the terminal, a chosen mode prints its
// kind of output at every colour depth.
TEST(PictureOutput, EveryModeAndDepthPrintsItsKind) {
  struct Case {
    PictureMode mode;
    ColourDepth depth;
    std::string_view marker;
  };
  const Case cases[] = {
      {PictureMode::kIterm2, ColourDepth::kTrueColour, "\x1b]1337;File="},
      {PictureMode::kSixel, ColourDepth::kAnsi16, "\x1bP0;1;0q"},
      {PictureMode::kKitty, ColourDepth::kIndexed256, "\x1b_Ga=T"},
      {PictureMode::kSymbols, ColourDepth::kTrueColour, "\x1b[38;2;255;255;255"},
      {PictureMode::kSymbols, ColourDepth::kIndexed256, "\x1b[38;5;"},
      {PictureMode::kSymbols, ColourDepth::kAnsi16, "\x1b[9"},  // bright White, or bright Blue
  };
  Picture p = Filled(640, 480, kBlue);
  for (int x = 10; x <= 630; ++x) p.at(x, 240) = kWhite;
  for (const Case& c : cases) {
    PictureOutput output(c.mode, c.depth);
    std::string out;
    output.Append(p, {80, 25, 8, 16}, std::nullopt, out);
    EXPECT_NE(out.find(c.marker), std::string::npos)
        << PictureModeName(c.mode) << " " << static_cast<int>(c.depth) << ": "
        << testing::PrintToString(out.substr(0, 200));
  }
}

}  // namespace
}  // namespace zyrak
