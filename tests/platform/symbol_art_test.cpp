// Symbol art read back to dots: one-pixel lines of any slope stay one
// connected chain in their own colour on the picture's background, crossing
// lines keep both whole, and filled areas become quadrant blocks.
#include "platform/terminal/symbol_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zyrak {
namespace {

constexpr uint8_t kBlack = 0, kBlue = 1, kRed = 4, kLightCyan = 11, kYellow = 14, kWhite = 15;

Picture Filled(int width, int height, uint8_t colour) {
  Picture p(width, height);
  std::fill(p.pixels.begin(), p.pixels.end(), colour);
  return p;
}

// A one-pixel line as the graphics surface draws one: a pixel a step.
void Line(Picture& p, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i) {
    const int x = x1 + static_cast<int>(std::lround(double(x2 - x1) * i / std::max(steps, 1)));
    const int y = y1 + static_cast<int>(std::lround(double(y2 - y1) * i / std::max(steps, 1)));
    p.at(x, y) = colour;
  }
}

// The art as dots: each dot in its cell's foreground where the glyph covers
// it, else in its cell's background.
struct Dots {
  int width = 0, height = 0;
  std::vector<int> colours;
  int at(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

Dots ReadDots(const SymbolArt& art) {
  Dots d{art.columns * kSymbolDotsAcross, art.rows * kSymbolDotsDown, {}};
  d.colours.resize(static_cast<size_t>(d.width) * d.height);
  for (int row = 0; row < art.rows; ++row)
    for (int column = 0; column < art.columns; ++column) {
      const SymbolCell& cell = art.at(column, row);
      for (int y = 0; y < kSymbolDotsDown; ++y)
        for (int x = 0; x < kSymbolDotsAcross; ++x) {
          bool on = false;
          if (cell.kind == SymbolKind::kBraille) on = cell.pattern & (1 << (y < 3 ? 3 * x + y : 6 + x));
          if (cell.kind == SymbolKind::kQuadrants) on = cell.pattern & (1 << (x + 2 * (y / 2)));
          d.colours[static_cast<size_t>(row * kSymbolDotsDown + y) * d.width + column * kSymbolDotsAcross +
                    x] = on ? cell.foreground : cell.background;
        }
    }
  return d;
}

// Each dot's piece (8-connected) among the dots of the given colours: 0 for
// other dots, pieces numbered from 1.
std::vector<int> PieceOfEachDot(const Dots& d, std::initializer_list<int> colours) {
  auto wanted = [&](int x, int y) {
    return std::find(colours.begin(), colours.end(), d.at(x, y)) != colours.end();
  };
  std::vector<int> piece(d.colours.size());
  int pieces = 0;
  for (int y0 = 0; y0 < d.height; ++y0)
    for (int x0 = 0; x0 < d.width; ++x0) {
      if (piece[static_cast<size_t>(y0) * d.width + x0] || !wanted(x0, y0)) continue;
      ++pieces;
      std::vector<std::pair<int, int>> stack = {{x0, y0}};
      piece[static_cast<size_t>(y0) * d.width + x0] = pieces;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= d.width || ny >= d.height) continue;
            const size_t i = static_cast<size_t>(ny) * d.width + nx;
            if (piece[i] || !wanted(nx, ny)) continue;
            piece[i] = pieces;
            stack.push_back({nx, ny});
          }
      }
    }
  return piece;
}

int Pieces(const Dots& d, std::initializer_list<int> colours) {
  const std::vector<int> piece = PieceOfEachDot(d, colours);
  return *std::max_element(piece.begin(), piece.end());
}

// The last dot a pixel falls in, across or down.
int DotOf(int pixel, int pixels, int dots) { return ((pixel + 1) * dots + pixels - 1) / pixels - 1; }

// Whether the pixels (x1, y1) and (x2, y2) of a picture fall in dots of one
// piece among the given colours.
bool Joined(const Dots& d, const Picture& p, int x1, int y1, int x2, int y2,
            std::initializer_list<int> colours) {
  const std::vector<int> piece = PieceOfEachDot(d, colours);
  auto at = [&](int x, int y) {
    return piece[static_cast<size_t>(DotOf(y, p.height, d.height)) * d.width + DotOf(x, p.width, d.width)];
  };
  return at(x1, y1) != 0 && at(x1, y1) == at(x2, y2);
}

TEST(SymbolArt, OnePixelLinesOfEverySlopeStayOnePieceOfBrailleDots) {
  struct Case {
    int width, height, columns, rows;  // the picture, and the cells it is drawn in
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {640, 480, 67, 25, 320, 240, 600, 14},   // the plot's (3, 4) at 80 x 25
      {640, 480, 67, 25, 320, 240, 141, 290},  // (-2, -1): shallow
      {640, 480, 67, 25, 0, 241, 639, 241},    // an axis
      {640, 480, 67, 25, 323, 0, 323, 479},
      {640, 480, 67, 25, 5, 470, 630, 3},       // nearly 45 degrees, the whole picture
      {640, 480, 101, 38, 320, 240, 600, 14},   // at 120 x 40
      {640, 480, 160, 60, 320, 240, 141, 290},  // at 200 x 60: no shrink across
      {320, 200, 80, 25, 160, 100, 232, 13},    // the wire frame's vectors
      {320, 200, 80, 25, 160, 100, 270, 154},
      {320, 200, 192, 60, 160, 100, 232, 13},  // blown up
      {320, 200, 40, 12, 17, 190, 300, 20},    // a small terminal
  };
  for (const Case& c : cases) {
    Picture p = Filled(c.width, c.height, kBlue);
    Line(p, c.x1, c.y1, c.x2, c.y2, kYellow);
    const SymbolArt art = DrawSymbolArt(p, c.columns, c.rows);
    const Dots dots = ReadDots(art);
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " in " +
                             std::to_string(c.columns) + "x" + std::to_string(c.rows) + ": (" +
                             std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" +
                             std::to_string(c.x2) + "," + std::to_string(c.y2) + ")";
    EXPECT_EQ(Pieces(dots, {kYellow}), 1) << name;
    EXPECT_TRUE(Joined(dots, p, c.x1, c.y1, c.x2, c.y2, {kYellow})) << name;  // from end to end
    for (const SymbolCell& cell : art.cells) {
      EXPECT_EQ(cell.background, kBlue) << name;
      if (cell.kind != SymbolKind::kBlank) {
        EXPECT_EQ(cell.kind, SymbolKind::kBraille) << name;
        EXPECT_EQ(cell.foreground, kYellow) << name;
      }
    }
  }
}

// Where lines cross in a picture that does not tell its drawing order, the
// colour it has least of wins (a vector over the axes) and the others' dots
// in that cell are drawn in it: each line
// still joins its ends, in its own colour and the colours that win over it.
TEST(SymbolArt, CrossingLinesBothStayWhole) {
  Picture p = Filled(640, 480, kBlue);
  Line(p, 0, 240, 639, 240, kWhite);
  Line(p, 320, 0, 320, 479, kWhite);
  Line(p, 100, 400, 600, 20, kYellow);      // crosses both axes, close by the origin
  Line(p, 320, 240, 500, 470, kLightCyan);  // starts where the axes cross; the least
  const SymbolArt art = DrawSymbolArt(p, 67, 25);
  const Dots dots = ReadDots(art);
  EXPECT_TRUE(Joined(dots, p, 320, 240, 500, 470, {kLightCyan}));
  EXPECT_TRUE(Joined(dots, p, 100, 400, 600, 20, {kYellow, kLightCyan}));
  EXPECT_TRUE(Joined(dots, p, 0, 240, 639, 240, {kWhite, kYellow, kLightCyan}));
  EXPECT_TRUE(Joined(dots, p, 320, 0, 320, 479, {kWhite, kYellow, kLightCyan}));
  EXPECT_EQ(Pieces(dots, {kWhite, kYellow, kLightCyan}), 1);
  // Where the yellow line crosses the X axis (x = 100 + 500 * 160 / 380).
  const SymbolCell& crossing = art.at((100 + 500 * 160 / 380) * 67 / 640, 240 * 25 / 480);
  EXPECT_EQ(crossing.foreground, kYellow);
  EXPECT_EQ(crossing.background, kBlue);
}

// A filled area keeps its colour as the background inside and has quarter
// blocks at its edge; a line inside it is drawn on the area's colour.
TEST(SymbolArt, FilledAreasAreBlocksOnTheirOwnColour) {
  // 4 x 8 pixels a cell: each dot 2 x 2 pixels.
  Picture p = Filled(80, 40, kBlue);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 42; ++x) p.at(x, y) = kRed;
  for (int x = 0; x < 30; ++x) p.at(x, 13) = kYellow;  // row 1, its third dot row
  const SymbolArt art = DrawSymbolArt(p, 20, 5);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 10; ++column) {
      const SymbolCell& cell = art.at(column, row);
      EXPECT_EQ(cell.background, kRed) << column << "," << row;
      if (row == 1 && column < 7) {
        EXPECT_EQ(cell, (SymbolCell{SymbolKind::kBraille, 0b00100100, kYellow, kRed})) << column;
      } else if (row != 1 || column > 7) {
        EXPECT_EQ(cell.kind, SymbolKind::kBlank) << column << "," << row;
      }
    }
    // Half red, half blue: the darker is the background, the red its left half.
    EXPECT_EQ(art.at(10, row), (SymbolCell{SymbolKind::kQuadrants, 0b0101, kRed, kBlue})) << row;
    for (int column = 11; column < 20; ++column)
      EXPECT_EQ(art.at(column, row), (SymbolCell{SymbolKind::kBlank, 0, 0, kBlue})) << column << "," << row;
  }
}

TEST(SymbolArt, GlyphsAreBrailleAndQuadrantCharacters) {
  const std::pair<SymbolCell, std::string_view> cases[] = {
      {{SymbolKind::kBlank, 0, 0, kBlack}, " "},
      {{SymbolKind::kBraille, 0x01, kWhite, kBlack}, "\u2801"},
      {{SymbolKind::kBraille, 0x47, kWhite, kBlack}, "\u2847"},  // the left column
      {{SymbolKind::kBraille, 0xff, kWhite, kBlack}, "\u28ff"},
      {{SymbolKind::kQuadrants, 0b0101, kWhite, kBlack}, "\u258c"},
      {{SymbolKind::kQuadrants, 0b1111, kWhite, kBlack}, "\u2588"},
  };
  for (const auto& [cell, want] : cases) {
    std::string out;
    AppendSymbolGlyph(cell, out);
    EXPECT_EQ(out, want) << static_cast<int>(cell.kind) << " " << static_cast<int>(cell.pattern);
  }
}

}  // namespace
}  // namespace zyrak
