/*
 * Compares the new text screen with the last one painted and writes escape sequences and UTF-8
 * glyphs for the cells that look different, or clears the terminal and writes every cell when the
 * last one no longer holds. Each cell written goes through the same order: cursor, then colours or
 * monochrome look, then glyph. These steps share a record of the terminal's position, look, blink
 * and cursor visibility, which stays true only while nothing else writes to the terminal. Free
 * functions at the end build the notice for a terminal that is too small, without touching that
 * record.
 */
#include "platform/terminal/screen_painter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak {
namespace {

// Rewriting up to this many unchanged cells is shorter than a cursor move.
constexpr int kMaxRewrite = 4;

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

constexpr uint8_t kLightRed = 12;

bool LightBackground(int background) { return background == 2 || background == 3 || background >= 6; }

}  // namespace

// Bit 7, the blink bit, is left out, so callers compare it themselves. 0x0C (LightRed on a dark
// background) gives false != true, so reverse is on; 0x2C (LightRed on Green) gives true != true,
// so it is off.
MonochromeLook MonochromeLookOf(uint8_t attr) {
  const int foreground = attr & 15;
  const int background = (attr >> 4) & 7;
  return {.bold = foreground >= 8, .reverse = LightBackground(background) != (foreground == kLightRed)};
}

void ScreenPainter::SetOrigin(int columnOffset, int rowOffset) {
  if (columnOffset == columnOffset_ && rowOffset == rowOffset_) return;
  columnOffset_ = columnOffset;
  rowOffset_ = rowOffset;
  // What is on the terminal sits at the old place, so no cell of it can be kept. The early return
  // spares a repeated call with the same offsets that full redraw.
  valid_ = false;
}

void ScreenPainter::Paint(const TextScreen& screen, std::string& out) {
  const bool whole = !valid_;
  if (whole) {
    out += "\x1b[0m\x1b[2J";
    positionKnown_ = false;
    // SGR 0 leaves the terminal's own colours, which stand for no palette index, so the first cell
    // must set both. Blink needs no such flag, as SGR 0 has turned it off.
    foregroundKnown_ = backgroundKnown_ = false;
    lookKnown_ = false;
    blink_ = false;
    cursorKnown_ = false;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      if (!whole && LooksTheSame(cell, drawn_.at(column, row))) continue;
      MoveTo(screen, column, row, out);
      PutCell(cell, column, out);
    }
  }
  // Stored only after the loop, whose comparisons need the previous screen.
  drawn_ = screen;
  valid_ = true;

  // The cursor sits at the console's cursor, shown or not: screen readers
  // follow it to the focus (a menu's marked entry, a prompt's question).
  if (!positionKnown_ || column_ != screen.cursorColumn || row_ != screen.cursorRow) {
    out += "\x1b[";
    AppendNumber(out, rowOffset_ + screen.cursorRow);
    out += ';';
    AppendNumber(out, columnOffset_ + screen.cursorColumn);
    out += 'H';
    positionKnown_ = true;
    column_ = screen.cursorColumn;
    row_ = screen.cursorRow;
  }
  if (screen.cursorVisible) {
    if (!cursorKnown_ || !cursorShown_) out += "\x1b[?25h";
  } else if (!cursorKnown_ || cursorShown_) {
    out += "\x1b[?25l";
  }
  cursorKnown_ = true;
  cursorShown_ = screen.cursorVisible;
}

void ScreenPainter::MoveTo(const TextScreen& screen, int column, int row, std::string& out) {
  if (positionKnown_ && row == row_) {
    const int gap = column - column_;
    if (gap == 0) return;
    if (gap > 0 && gap <= kMaxRewrite) {
      // The cells in between are unchanged; if they need no colour change,
      // writing them again is cheaper than moving over them.
      bool sameColours = true;
      // Paint has already found these cells to look the same, so writing them from the new screen
      // changes nothing visible.
      for (int c = column_; c < column && sameColours; ++c)
        sameColours = InCurrentLook(screen.at(c, row).attr);
      if (sameColours) {
        // PutCell moves column_ along, so it equals the target when the loop ends.
        for (int c = column_; c < column; ++c) PutCell(screen.at(c, row), c, out);
        return;
      }
    }
    if (gap > 0) {
      out += "\x1b[";
      // A count of 1 is the default and is left out: a gap of 1 gives ESC[C, a gap of 7 gives
      // ESC[7C.
      if (gap > 1) AppendNumber(out, gap);
      out += 'C';
      column_ = column;
      return;
    }
  }
  // Reached for another row, an unknown position, or a cell left of the cursor, as when the last
  // Paint left the cursor further right in this row. column_ and row_ stay in console coordinates;
  // the offsets are added only to what is sent.
  out += "\x1b[";
  AppendNumber(out, rowOffset_ + row);
  out += ';';
  AppendNumber(out, columnOffset_ + column);
  out += 'H';
  positionKnown_ = true;
  column_ = column;
  row_ = row;
}

bool ScreenPainter::LooksTheSame(const Cell& a, const Cell& b) const {
  // Without colour, different attributes can look alike: 0x07 and 0x17 are both neither bold nor
  // reversed, so a change from one to the other sends nothing.
  if (!noColour_ || a.ch != b.ch) return a == b;
  return (a.attr & 0x80) == (b.attr & 0x80) && MonochromeLookOf(a.attr) == MonochromeLookOf(b.attr);
}

bool ScreenPainter::InCurrentLook(uint8_t attr) const {
  if (((attr & 0x80) != 0) != blink_) return false;
  if (noColour_) return lookKnown_ && MonochromeLookOf(attr) == look_;
  return foregroundKnown_ && backgroundKnown_ && (attr & 15) == foreground_ &&
         ((attr >> 4) & 7) == background_;
}

// A change of look starts from SGR 0 and sets what the new look has, in
// one sequence whatever was on before.
void ScreenPainter::SetMonochrome(uint8_t attr, std::string& out) {
  const MonochromeLook look = MonochromeLookOf(attr);
  const bool blink = (attr & 0x80) != 0;
  // Where only blink differs, its own code is enough. The other branch's SGR 0 also ends blink, so
  // it is set again there even if it was on before.
  if (lookKnown_ && look == look_) {
    if (blink != blink_) out += blink ? "\x1b[5m" : "\x1b[25m";
  } else {
    out += "\x1b[0";
    if (look.bold) out += ";1";
    if (look.reverse) out += ";7";
    if (blink) out += ";5";
    out += 'm';
  }
  lookKnown_ = true;
  look_ = look;
  blink_ = blink;
}

void ScreenPainter::SetAttribute(uint8_t attr, std::string& out) {
  if (noColour_) {
    SetMonochrome(attr, out);
    return;
  }
  const uint8_t foreground = attr & 15;
  const uint8_t background = (attr >> 4) & 7;
  const bool blink = (attr & 0x80) != 0;
  std::string params;
  if (!foregroundKnown_ || foreground != foreground_) AppendForeground(params, depth_, foreground);
  if (!backgroundKnown_ || background != background_) AppendBackground(params, depth_, background);
  // Blink shares one sequence with the colours and brings a semicolon only when a colour stands
  // before it.
  if (blink != blink_) params += params.empty() ? (blink ? "5" : "25") : (blink ? ";5" : ";25");
  if (params.empty()) return;
  out += "\x1b[";
  out += params;
  out += 'm';
  foregroundKnown_ = backgroundKnown_ = true;
  foreground_ = foreground;
  background_ = background;
  blink_ = blink;
}

void ScreenPainter::PutCell(const Cell& cell, int column, std::string& out) {
  SetAttribute(cell.attr, out);
  // Every code, 0-31 included, is drawn as its glyph: no byte of the screen
  // reaches the terminal as a control.
  const char32_t glyph = Cp865ToUnicode(cell.ch);
  AppendUtf8(out, fontMap_ ? fontMap_->Drawable(glyph) : glyph);
  column_ = column + 1;
  // Past the last column the terminal cursor may stay or wrap: better not
  // to guess.
  if (column == kScreenColumns) positionKnown_ = false;
}

namespace {

// What is missing, in words: "1 row taller and 3 columns wider".
struct GrowthWords {
  std::string_view row, rows, taller, column, columns, wider, andWord, orWindow;
};
// TooSmallLines picks the language by index, 0 English and 1 Danish, so the order matters.
constexpr GrowthWords kGrowthWords[2] = {
    {"row", "rows", "taller", "column", "columns", "wider", " and ", ", or start zyrak --window"},
    {"række", "rækker", "højere", "kolonne", "kolonner", "bredere", " og ", ", eller start zyrak --window"},
};

// At 77 columns by 24 rows the English words give "1 row taller and 3 columns wider, or start
// zyrak --window"; a direction that is large enough is left out.
std::string Growth(const GrowthWords& words, int columns, int rows) {
  std::string out;
  const auto add = [&](int missing, std::string_view one, std::string_view many, std::string_view more) {
    if (missing <= 0) return;
    if (!out.empty()) out += words.andWord;
    out += std::to_string(missing) + " " + std::string(missing == 1 ? one : many) + " " + std::string(more);
  };
  add(kScreenRows - rows, words.row, words.rows, words.taller);
  add(kScreenColumns - columns, words.column, words.columns, words.wider);
  return out + std::string(words.orWindow);
}

}  // namespace

std::array<std::string, 5> TooSmallLines(int columns, int rows) {
  return {"The terminal must be at least 80 x 25", "Terminalen skal være mindst 80 x 25",
          "Make the window " + Growth(kGrowthWords[0], columns, rows),
          "Gør vinduet " + Growth(kGrowthWords[1], columns, rows),
          "(now/nu: " + std::to_string(columns) + " x " + std::to_string(rows) + ")"};
}

// A ScreenPainter does not learn of this output, so it needs Invalidate before its next Paint.
std::string TooSmallNotice(int columns, int rows) {
  const std::array<std::string, 5> lines = TooSmallLines(columns, rows);
  std::string out = "\x1b[0m\x1b[2J\x1b[?25l";
  const int shown = std::min(rows, static_cast<int>(lines.size()));
  // With 24 rows and 5 lines this is 19 / 2 + 1 = 10, so the notice fills rows 10 to 14. With
  // fewer than 5 rows only the first lines are shown, from row 1.
  const int top = std::max(1, (rows - shown) / 2 + 1);
  for (int i = 0; i < shown; ++i) {
    const std::string_view line = Utf8Prefix(lines[i], static_cast<size_t>(std::max(columns, 1)));
    // Centred by characters, not bytes, since Danish letters take two bytes in UTF-8. The cut to
    // the terminal's width comes first, so that a long line starts at column 1.
    const int left = std::max(1, (columns - static_cast<int>(Utf8Length(line))) / 2 + 1);
    out += "\x1b[" + std::to_string(top + i) + ";" + std::to_string(left) + "H";
    out += line;
  }
  return out;
}

}  // namespace zyrak
