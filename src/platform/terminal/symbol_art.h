// Symbol art for sixteen-colour line art: a picture of palette indexes drawn
// in text cells. Each cell stands for 2 x 4 dots, each dot for a block of
// pixels; the cell's background is the picture's colour there (the one most
// of its dots have), and a dot is lit where any pixel of its block has
// another colour, so one-pixel lines survive any shrink as a connected chain
// of dots. Lines are drawn in braille patterns (a dot per dot, one colour a
// cell), the edges of filled areas in quadrant blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal/colour_depth.h"
#include "platform/terminal/console_font_map.h"

namespace zyrak {

enum class SymbolKind : uint8_t {
  kBlank,      // the background alone
  kBraille,    // U+2800 + pattern: bit 0..2 the left dots from the top, 3..5 the right ones, 6 and 7 the
               // bottom left and bottom right
  kQuadrants,  // bit 0 the top left quarter, 1 top right, 2 bottom left, 3 bottom right
};

struct SymbolCell {
  SymbolKind kind = SymbolKind::kBlank;
  uint8_t pattern = 0;
  uint8_t foreground = 0, background = 0;
  friend bool operator==(const SymbolCell&, const SymbolCell&) = default;
};

struct SymbolArt {
  int columns = 0, rows = 0;
  std::vector<SymbolCell> cells;  // row by row
  const SymbolCell& at(int column, int row) const {
    return cells[static_cast<size_t>(row) * columns + column];
  }
};

// Dots a cell.
constexpr int kSymbolDotsAcross = 2, kSymbolDotsDown = 4;

// The picture drawn in columns x rows cells. Where lines of several colours
// meet in a cell, the colour drawn last in the picture wins (a vector over
// the axes it starts from; where the picture does not tell its drawing
// order, the colour it has least of), and the cell's other lines are drawn
// in it, so that no line is cut.
SymbolArt DrawSymbolArt(const Picture& picture, int columns, int rows);

// Appends the cell's glyph in UTF-8.
void AppendSymbolGlyph(const SymbolCell& cell, std::string& out);

// The cell as a font that lacks its glyph can draw it: braille as the
// quadrants its dots fall in, quadrants as the half or full block nearest
// them that the font has (a lit cell stays lit). The cell itself where the
// font has its glyph, or none of the blocks.
SymbolCell DrawableSymbolCell(const SymbolCell& cell, const ConsoleFontMap& font);

// The art with its top left cell at (left, top) (0-based), each row placed
// with a cursor position and colours set where they change. At 16 colours,
// where only the dark eight can be backgrounds, a cell on a bright colour is
// drawn the other way round. With a font map (the Linux console's), only
// glyphs the font has are drawn.
void AppendSymbolArt(const SymbolArt& art, int left, int top, ColourDepth depth, std::string& out,
                     const ConsoleFontMap* font = nullptr);
// What turns `before`, drawn at the same place and size, into `art`: only
// the cells that differ, each run of them placed with a cursor position (or
// moved to along the row), colours set where they change from the last
// written. Nothing where the two are the same.
void AppendSymbolArtChanges(const SymbolArt& before, const SymbolArt& art, int left, int top,
                            ColourDepth depth, std::string& out, const ConsoleFontMap* font = nullptr);

}  // namespace zyrak
