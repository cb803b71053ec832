#include "platform/terminal/symbol_art.h"

#include <algorithm>
#include <array>
#include <bit>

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

}  // namespace

SymbolArt DrawSymbolArt(const Picture& picture, int columns, int rows) {
  SymbolArt art;
  if (columns <= 0 || rows <= 0) return art;
  art.columns = columns;
  art.rows = rows;
  art.cells.resize(static_cast<size_t>(columns) * rows);
  if (picture.width <= 0 || picture.height <= 0) return art;

  // One pass over the picture: for each dot the colours of the block of
  // pixels it covers (bit c for colour c).
  const int across = columns * kSymbolDotsAcross, down = rows * kSymbolDotsDown;
  std::vector<int> left(static_cast<size_t>(across)), right(static_cast<size_t>(across));
  for (int x = 0; x < across; ++x) {
    left[x] = static_cast<int>(int64_t{x} * picture.width / across);
    right[x] = std::max(left[x] + 1, static_cast<int>(int64_t{x + 1} * picture.width / across));
  }
  std::vector<uint16_t> dots(static_cast<size_t>(across) * down);
  for (int y = 0; y < down; ++y) {
    const int top = static_cast<int>(int64_t{y} * picture.height / down);
    const int bottom = std::max(top + 1, static_cast<int>(int64_t{y + 1} * picture.height / down));
    uint16_t* dotRow = &dots[static_cast<size_t>(y) * across];
    for (int sy = top; sy < bottom; ++sy) {
      const uint8_t* row = &picture.pixels[static_cast<size_t>(sy) * picture.width];
      for (int x = 0; x < across; ++x) {
        unsigned present = dotRow[x];
        for (int sx = left[x]; sx < right[x]; ++sx) present |= 1u << (row[sx] & 15);
        dotRow[x] = static_cast<uint16_t>(present);
      }
    }
  }
  auto cellDots = [&](int column, int row, int y) {
    return &dots[static_cast<size_t>(row * kSymbolDotsDown + y) * across + column * kSymbolDotsAcross];
  };

  // How much of each colour there is: the dots that have it, in the
  // picture and in each cell.
  std::array<uint32_t, 16> total{};
  std::vector<std::array<uint8_t, 16>> having(art.cells.size());
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      std::array<uint8_t, 16>& count = having[static_cast<size_t>(row) * columns + column];
      for (int y = 0; y < kSymbolDotsDown; ++y) {
        const uint16_t* dotRow = cellDots(column, row, y);
        for (int x = 0; x < kSymbolDotsAcross; ++x)
          for (unsigned present = dotRow[x]; present; present &= present - 1)
            ++count[std::countr_zero(present)];
      }
      for (int c = 0; c < 16; ++c) total[c] += count[c];
    }
  // Each cell's background: the colour most dots have in it and the cells
  // around it (where lines meet they may fill a cell), the darker on a tie.
  std::vector<uint8_t> backgrounds(art.cells.size());
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      std::array<int, 16> around{};
      for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r)
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c)
          for (int k = 0; k < 16; ++k) around[k] += having[static_cast<size_t>(r) * columns + c][k];
      int background = 0;
      for (int c = 1; c < 16; ++c)
        if (around[c] > around[background] ||
            (around[c] == around[background] && kRank[c] < kRank[background]))
          background = c;
      backgrounds[static_cast<size_t>(row) * columns + column] = static_cast<uint8_t>(background);
    }

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int background = backgrounds[static_cast<size_t>(row) * columns + column];
      // A dot is lit where its block has any other colour than the
      // background, so that no line is lost however thin or dark.
      uint8_t lit = 0;
      unsigned colours = 0;
      for (int y = 0; y < kSymbolDotsDown; ++y) {
        const uint16_t* dotRow = cellDots(column, row, y);
        for (int x = 0; x < kSymbolDotsAcross; ++x) {
          const unsigned others = dotRow[x] & ~(1u << background);
          if (others) lit |= static_cast<uint8_t>(1 << BrailleBit(x, y));
          colours |= others;
        }
      }
      SymbolCell& cell = art.cells[static_cast<size_t>(row) * columns + column];
      cell.background = static_cast<uint8_t>(background);
      if (!lit) continue;
      // The colour there is least of wins: a vector over the axes.
      int foreground = -1;
      for (int c = 0; c < 16; ++c)
        if ((colours & (1u << c)) && (foreground < 0 || total[c] < total[foreground] ||
                                      (total[c] == total[foreground] && kRank[c] > kRank[foreground])))
          foreground = c;
      cell.foreground = static_cast<uint8_t>(foreground);
      // Where at least half of the dots around lack the background
      // altogether, the cell is at the edge of an area, drawn in solid
      // quarters. Lines, even where several meet, cover only part of a dot
      // or few of the dots around: dots.
      int around = 0, solid = 0;
      for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r)
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c)
          for (int y = 0; y < kSymbolDotsDown; ++y) {
            const uint16_t* dotRow = cellDots(c, r, y);
            for (int x = 0; x < kSymbolDotsAcross; ++x) {
              ++around;
              solid += !((dotRow[x] >> background) & 1);
            }
          }
      if (2 * solid >= around) {
        cell.kind = SymbolKind::kQuadrants;
        cell.pattern = QuadrantsOf(lit);
      } else {
        cell.kind = SymbolKind::kBraille;
        cell.pattern = lit;
      }
    }
  }
  return art;
}

void AppendSymbolGlyph(const SymbolCell& cell, std::string& out) {
  // The glyph of each quadrant pattern.
  static constexpr std::array<std::string_view, 16> kQuadrantGlyphs = {
      " ",      "\u2598", "\u259d", "\u2580", "\u2596", "\u258c", "\u259e", "\u259b",
      "\u2597", "\u259a", "\u2590", "\u259c", "\u2584", "\u2599", "\u259f", "\u2588"};
  switch (cell.kind) {
    case SymbolKind::kBlank:
      out += ' ';
      return;
    case SymbolKind::kQuadrants:
      out += kQuadrantGlyphs[cell.pattern & 15];
      return;
    case SymbolKind::kBraille:  // U+2800 + pattern
      out += '\xe2';
      out += static_cast<char>(0xa0 | (cell.pattern >> 6));
      out += static_cast<char>(0x80 | (cell.pattern & 63));
      return;
  }
}

void AppendSymbolArt(const SymbolArt& art, int left, int top, ColourDepth depth, std::string& out) {
  auto canBeBackground = [&](int colour) { return depth != ColourDepth::kAnsi16 || colour < 8; };
  int foreground = -1, background = -1;  // as last set; -1 the terminal's own
  std::string sgr;
  auto setColours = [&](int wantForeground, int wantBackground) {
    sgr.clear();
    if (wantForeground >= 0 && wantForeground != foreground) AppendForeground(sgr, depth, wantForeground);
    if (wantBackground != background) AppendBackground(sgr, depth, wantBackground);
    if (sgr.empty()) return;
    out += "\x1b[";
    out += sgr;
    out += 'm';
    if (wantForeground >= 0) foreground = wantForeground;
    background = wantBackground;
  };
  for (int row = 0; row < art.rows; ++row) {
    out += "\x1b[" + std::to_string(top + row + 1) + ";" + std::to_string(left + 1) + "H";
    for (int column = 0; column < art.columns; ++column) {
      SymbolCell cell = art.at(column, row);
      if (!canBeBackground(cell.background)) {
        if (cell.kind == SymbolKind::kBlank) {
          // A full block, its gaps between rows in the dark one of the colour.
          cell = {SymbolKind::kQuadrants, 15, cell.background, cell.background};
        } else if (canBeBackground(cell.foreground)) {
          // The other way round: the background's dots on the line's colour.
          std::swap(cell.foreground, cell.background);
          cell.pattern =
              static_cast<uint8_t>(cell.kind == SymbolKind::kBraille ? ~cell.pattern : cell.pattern ^ 15);
        }
      }
      setColours(cell.kind == SymbolKind::kBlank ? -1 : cell.foreground, cell.background);
      AppendSymbolGlyph(cell, out);
    }
  }
}

}  // namespace zyrak
