#include "platform/terminal/symbol_art.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/cp865.h"

namespace zyrak {
namespace {

// Each palette colour's place when the colours are sorted by how bright they
// look (Rec. 601 luma of the VGA colour), 0 the darkest: ties go to the
// darker background and the brighter line.
std::array<uint8_t, 16> BrightnessRanks() {
  std::array<int, 16> luma{};
  std::array<int, 16> order{};
  for (int i = 0; i < 16; ++i) {
    const Rgb c = VgaColour(i);
    luma[i] = 299 * c.r + 587 * c.g + 114 * c.b;
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return luma[a] < luma[b]; });
  std::array<uint8_t, 16> rank{};
  for (int i = 0; i < 16; ++i) rank[order[i]] = static_cast<uint8_t>(i);
  return rank;
}

const std::array<uint8_t, 16> kRank = BrightnessRanks();

// The braille bit of the dot at (x, y) of a cell.
constexpr int BrailleBit(int x, int y) { return y < 3 ? 3 * x + y : 6 + x; }

// The quadrant bits that cover the braille bits of a pattern.
uint8_t QuadrantsOf(uint8_t braille) {
  uint8_t quadrants = 0;
  for (int y = 0; y < kSymbolDotsDown; ++y)
    for (int x = 0; x < kSymbolDotsAcross; ++x)
      if (braille & (1 << BrailleBit(x, y))) quadrants |= static_cast<uint8_t>(1 << (x + 2 * (y / 2)));
  return quadrants;
}

// The colours of each dot: bit c for colour c where any pixel of the block
// the dot covers has it.
class DotColours {
 public:
  DotColours(const Picture& picture, int columns, int rows)
      : across_(columns * kSymbolDotsAcross),
        colours_(static_cast<size_t>(across_) * rows * kSymbolDotsDown) {
    const int down = rows * kSymbolDotsDown;
    std::vector<int> left(static_cast<size_t>(across_)), right(static_cast<size_t>(across_));
    for (int x = 0; x < across_; ++x) {
      left[x] = static_cast<int>(int64_t{x} * picture.width / across_);
      right[x] = std::max(left[x] + 1, static_cast<int>(int64_t{x + 1} * picture.width / across_));
    }
    for (int y = 0; y < down; ++y) {
      const int top = static_cast<int>(int64_t{y} * picture.height / down);
      const int bottom = std::max(top + 1, static_cast<int>(int64_t{y + 1} * picture.height / down));
      uint16_t* dotRow = &colours_[static_cast<size_t>(y) * across_];
      for (int sy = top; sy < bottom; ++sy) {
        const uint8_t* row = &picture.pixels[static_cast<size_t>(sy) * picture.width];
        for (int x = 0; x < across_; ++x) {
          unsigned present = dotRow[x];
          for (int sx = left[x]; sx < right[x]; ++sx) present |= 1u << (row[sx] & 15);
          dotRow[x] = static_cast<uint16_t>(present);
        }
      }
    }
  }
  int across() const { return across_; }
  int down() const { return static_cast<int>(colours_.size()) / across_; }
  // Gives the dot at (x, y) the colour as well; a dot off the grid is left out.
  void Add(int x, int y, int colour) {
    if (x >= 0 && x < across_ && y >= 0 && y < down())
      colours_[static_cast<size_t>(y) * across_ + x] |= static_cast<uint16_t>(1u << (colour & 15));
  }
  // The dots of a cell's row y (0..3), left to right.
  const uint16_t* CellRow(int column, int row, int y) const {
    return &colours_[static_cast<size_t>(row * kSymbolDotsDown + y) * across_ + column * kSymbolDotsAcross];
  }
  // Calls f(colours, x, y) for each dot of a cell.
  template <class F>
  void ForEachDot(int column, int row, F f) const {
    for (int y = 0; y < kSymbolDotsDown; ++y) {
      const uint16_t* dotRow = CellRow(column, row, y);
      for (int x = 0; x < kSymbolDotsAcross; ++x) f(unsigned{dotRow[x]}, x, y);
    }
  }

 private:
  int across_;
  std::vector<uint16_t> colours_;
};

// The least a stroke of an arrowhead reaches back from its tip and aside
// from its shaft, in dots: so much that its barbs show on both sides of the
// shaft.
constexpr double kMinBarbDots = 2;

// The picture's arrowheads again at the dot grid, each stroke reaching at
// least kMinBarbDots back and aside: at a small size the strokes of a few
// pixels would fall in the shaft's own dots.
void DrawArrowHeads(const Picture& picture, DotColours& dots) {
  const double perX = static_cast<double>(dots.across()) / picture.width;
  const double perY = static_cast<double>(dots.down()) / picture.height;
  for (const ArrowHead& head : picture.arrowHeads) {
    const double tipX = (head.tipX + 0.5) * perX, tipY = (head.tipY + 0.5) * perY;
    const double strokes[2][2] = {{(head.leftX - head.tipX) * perX, (head.leftY - head.tipY) * perY},
                                  {(head.rightX - head.tipX) * perX, (head.rightY - head.tipY) * perY}};
    // Back along the shaft: toward the middle of the strokes' ends.
    double backX = strokes[0][0] + strokes[1][0], backY = strokes[0][1] + strokes[1][1];
    const double length = std::hypot(backX, backY);
    if (!(length > 1e-9)) continue;  // no direction: a point
    backX /= length;
    backY /= length;
    for (const auto& stroke : strokes) {
      const double back = std::max(stroke[0] * backX + stroke[1] * backY, kMinBarbDots);
      double aside = stroke[1] * backX - stroke[0] * backY;
      if (aside == 0) continue;
      aside = std::copysign(std::max(std::fabs(aside), kMinBarbDots), aside);
      const int x1 = static_cast<int>(std::floor(tipX)), y1 = static_cast<int>(std::floor(tipY));
      const int x2 = x1 + static_cast<int>(std::lround(back * backX - aside * backY));
      const int y2 = y1 + static_cast<int>(std::lround(back * backY + aside * backX));
      const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
      for (int i = 0; i <= steps; ++i)
        dots.Add(x1 + static_cast<int>(std::lround(static_cast<double>(x2 - x1) * i / std::max(steps, 1))),
                 y1 + static_cast<int>(std::lround(static_cast<double>(y2 - y1) * i / std::max(steps, 1))),
                 head.colour);
    }
  }
}

// Calls f(column, row) for the cell and the cells around it inside the art.
template <class F>
void ForNeighbourhood(const SymbolArt& art, int column, int row, F f) {
  for (int r = std::max(row - 1, 0); r <= std::min(row + 1, art.rows - 1); ++r)
    for (int c = std::max(column - 1, 0); c <= std::min(column + 1, art.columns - 1); ++c) f(c, r);
}

using ColourCounts = std::array<uint32_t, 16>;

// How much of each colour there is: the dots that have it in each cell, and
// in the whole picture (the last entry).
std::vector<ColourCounts> CountColours(const SymbolArt& art, const DotColours& dots) {
  std::vector<ColourCounts> having(art.cells.size() + 1);
  ColourCounts& total = having.back();
  for (int row = 0; row < art.rows; ++row)
    for (int column = 0; column < art.columns; ++column) {
      ColourCounts& count = having[static_cast<size_t>(row) * art.columns + column];
      dots.ForEachDot(column, row, [&](unsigned present, int, int) {
        for (; present; present &= present - 1) ++count[std::countr_zero(present)];
      });
      for (int c = 0; c < 16; ++c) total[c] += count[c];
    }
  return having;
}

// Each cell's background: the colour most dots have in it and the cells
// around it (where lines meet they may fill a cell), the darker on a tie.
void ChooseBackgrounds(const std::vector<ColourCounts>& having, SymbolArt& art) {
  for (int row = 0; row < art.rows; ++row)
    for (int column = 0; column < art.columns; ++column) {
      ColourCounts around{};
      ForNeighbourhood(art, column, row, [&](int c, int r) {
        for (int k = 0; k < 16; ++k) around[k] += having[static_cast<size_t>(r) * art.columns + c][k];
      });
      int background = 0;
      for (int c = 1; c < 16; ++c)
        if (around[c] > around[background] ||
            (around[c] == around[background] && kRank[c] < kRank[background]))
          background = c;
      art.cells[static_cast<size_t>(row) * art.columns + column].background =
          static_cast<uint8_t>(background);
    }
}

// The colour a cell's lit dots are drawn in: of the colours there, the one
// drawn last in the picture wins (a vector over the axes it starts from);
// where the picture does not tell, the one there is least of.
int ChooseForeground(unsigned colours, const std::array<uint8_t, 16>& drawOrder, const ColourCounts& total) {
  int foreground = -1;
  auto wins = [&](int c) {
    if (drawOrder[c] != drawOrder[foreground]) return drawOrder[c] > drawOrder[foreground];
    if (total[c] != total[foreground]) return total[c] < total[foreground];
    return kRank[c] > kRank[foreground];
  };
  for (int c = 0; c < 16; ++c)
    if ((colours & (1u << c)) && (foreground < 0 || wins(c))) foreground = c;
  return foreground;
}

// Whether at least half of the dots around a cell lack its background
// altogether: the cell is at the edge of an area, drawn in solid quarters.
// Lines, even where several meet, cover only part of a dot or few of the
// dots around.
bool AtAreaEdge(const SymbolArt& art, const DotColours& dots, int column, int row, int background) {
  int around = 0, solid = 0;
  ForNeighbourhood(art, column, row, [&](int c, int r) {
    dots.ForEachDot(c, r, [&](unsigned present, int, int) {
      ++around;
      solid += !((present >> background) & 1);
    });
  });
  return 2 * solid >= around;
}

// The cell's glyph and foreground on its chosen background.
void DrawCell(const DotColours& dots, const std::array<uint8_t, 16>& drawOrder, const ColourCounts& total,
              int column, int row, SymbolArt& art) {
  SymbolCell& cell = art.cells[static_cast<size_t>(row) * art.columns + column];
  // A dot is lit where its block has any other colour than the background,
  // so that no line is lost however thin or dark.
  uint8_t lit = 0;
  unsigned colours = 0;
  dots.ForEachDot(column, row, [&](unsigned present, int x, int y) {
    const unsigned others = present & ~(1u << cell.background);
    if (others) lit |= static_cast<uint8_t>(1 << BrailleBit(x, y));
    colours |= others;
  });
  if (!lit) return;
  cell.foreground = static_cast<uint8_t>(ChooseForeground(colours, drawOrder, total));
  if (AtAreaEdge(art, dots, column, row, cell.background)) {
    cell.kind = SymbolKind::kQuadrants;
    cell.pattern = QuadrantsOf(lit);
  } else {
    cell.kind = SymbolKind::kBraille;
    cell.pattern = lit;
  }
}

}  // namespace

SymbolArt DrawSymbolArt(const Picture& picture, int columns, int rows) {
  SymbolArt art;
  if (columns <= 0 || rows <= 0) return art;
  art.columns = columns;
  art.rows = rows;
  art.cells.resize(static_cast<size_t>(columns) * rows);
  if (picture.width <= 0 || picture.height <= 0) return art;

  DotColours dots(picture, columns, rows);
  DrawArrowHeads(picture, dots);
  const std::vector<ColourCounts> having = CountColours(art, dots);
  ChooseBackgrounds(having, art);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      DrawCell(dots, picture.drawOrder, having.back(), column, row, art);
  return art;
}

namespace {

// The characters of the quadrant patterns.
constexpr std::array<char32_t, 16> kQuadrantCharacters = {
    U' ',      U'\u2598', U'\u259d', U'\u2580', U'\u2596', U'\u258c', U'\u259e', U'\u259b',
    U'\u2597', U'\u259a', U'\u2590', U'\u259c', U'\u2584', U'\u2599', U'\u259f', U'\u2588'};

}  // namespace

void AppendSymbolGlyph(const SymbolCell& cell, std::string& out) {
  switch (cell.kind) {
    case SymbolKind::kBlank:
      out += ' ';
      return;
    case SymbolKind::kQuadrants:
      AppendUtf8(out, kQuadrantCharacters[cell.pattern & 15]);
      return;
    case SymbolKind::kBraille:  // U+2800 + pattern
      out += '\xe2';
      out += static_cast<char>(0xa0 | (cell.pattern >> 6));
      out += static_cast<char>(0x80 | (cell.pattern & 63));
      return;
  }
}

SymbolCell DrawableSymbolCell(const SymbolCell& cell, const ConsoleFontMap& font) {
  if (cell.kind == SymbolKind::kBlank) return cell;
  if (cell.kind == SymbolKind::kBraille && font.Has(0x2800 + cell.pattern)) return cell;
  const uint8_t quarters = cell.kind == SymbolKind::kBraille ? QuadrantsOf(cell.pattern) : cell.pattern & 15;
  if (font.Has(kQuadrantCharacters[quarters]))
    return {SymbolKind::kQuadrants, quarters, cell.foreground, cell.background};
  // The halves (top, bottom, left, right) and the full block: the one that
  // differs from the quarters in the fewest, the first on a tie.
  int best = -1;
  for (const unsigned block : {0b0011u, 0b1100u, 0b0101u, 0b1010u, 0b1111u})
    if (font.Has(kQuadrantCharacters[block]) &&
        (best < 0 || std::popcount(block ^ quarters) < std::popcount(static_cast<unsigned>(best) ^ quarters)))
      best = static_cast<int>(block);
  if (best < 0) return cell;
  return {SymbolKind::kQuadrants, static_cast<uint8_t>(best), cell.foreground, cell.background};
}

namespace {

// Writes cells of symbol art, setting colours only where they change.
class SymbolWriter {
 public:
  SymbolWriter(ColourDepth depth, const ConsoleFontMap* font, std::string& out)
      : depth_(depth), font_(font), out_(out) {}

  void Put(SymbolCell cell) {
    if (!CanBeBackground(cell.background)) {
      if (cell.kind == SymbolKind::kBlank) {
        // A full block, its gaps between rows in the dark one of the colour.
        cell = {SymbolKind::kQuadrants, 15, cell.background, cell.background};
      } else if (CanBeBackground(cell.foreground)) {
        // The other way round: the background's dots on the line's colour.
        std::swap(cell.foreground, cell.background);
        cell.pattern =
            static_cast<uint8_t>(cell.kind == SymbolKind::kBraille ? ~cell.pattern : cell.pattern ^ 15);
      }
    }
    if (font_) cell = DrawableSymbolCell(cell, *font_);
    SetColours(cell.kind == SymbolKind::kBlank ? -1 : cell.foreground, cell.background);
    AppendSymbolGlyph(cell, out_);
  }

 private:
  bool CanBeBackground(int colour) const { return depth_ != ColourDepth::kAnsi16 || colour < 8; }
  void SetColours(int wantForeground, int wantBackground) {
    sgr_.clear();
    if (wantForeground >= 0 && wantForeground != foreground_) AppendForeground(sgr_, depth_, wantForeground);
    if (wantBackground != background_) AppendBackground(sgr_, depth_, wantBackground);
    if (sgr_.empty()) return;
    out_ += "\x1b[";
    out_ += sgr_;
    out_ += 'm';
    if (wantForeground >= 0) foreground_ = wantForeground;
    background_ = wantBackground;
  }

  ColourDepth depth_;
  const ConsoleFontMap* font_;
  std::string& out_;
  int foreground_ = -1, background_ = -1;  // as last set; -1 the terminal's own
  std::string sgr_;
};

void AppendCursorTo(int column, int row, std::string& out) {  // 0-based
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

void AppendSymbolArt(const SymbolArt& art, int left, int top, ColourDepth depth, std::string& out,
                     const ConsoleFontMap* font) {
  SymbolWriter writer(depth, font, out);
  for (int row = 0; row < art.rows; ++row) {
    AppendCursorTo(left, top + row, out);
    for (int column = 0; column < art.columns; ++column) writer.Put(art.at(column, row));
  }
}

void AppendSymbolArtChanges(const SymbolArt& before, const SymbolArt& art, int left, int top,
                            ColourDepth depth, std::string& out, const ConsoleFontMap* font) {
  if (before.columns != art.columns || before.rows != art.rows) {
    AppendSymbolArt(art, left, top, depth, out, font);
    return;
  }
  SymbolWriter writer(depth, font, out);
  for (int row = 0; row < art.rows; ++row) {
    int next = -1;  // the column the cursor is at on this row, -1 not on it
    for (int column = 0; column < art.columns; ++column) {
      const SymbolCell& cell = art.at(column, row);
      if (cell == before.at(column, row)) continue;
      if (next < 0) {
        AppendCursorTo(left + column, top + row, out);
      } else if (column > next) {
        out += "\x1b[";
        if (column - next > 1) out += std::to_string(column - next);
        out += 'C';
      }
      writer.Put(cell);
      next = column + 1;
    }
  }
}

}  // namespace zyrak
