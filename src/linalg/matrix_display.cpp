/*
 * Draws a stored matrix over the full screen and lets the user scroll when it has more columns
 * than fit. A ColumnWindow says which matrix columns are visible: LeadingColumns sets it up,
 * MoveColumnWindow shifts it and DrawMatrixValues paints what it covers. MatrixDisplay joins these
 * for one slot, saving the screen before it clears it and restoring it on both ways out.
 */
#include "linalg/matrix_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "platform/cp865.h"
#include "shell/heading.h"
#include "shell/number_format.h"
#include "shell/saved_screen.h"

namespace zyrak {
namespace {

struct DisplayTexts {
  std::string_view pressAKey, scrollHint, escHint;
  std::string_view tooLarge;  // fits an element's 8 columns
};

constexpr DisplayTexts kDisplayTexts[2] = {
    {.pressAKey = "Press a key to return!",
     .scrollHint = "Use the cursor keys to move left and right in the matrix.",
     .escHint = "Press ESC to return.",
     .tooLarge = "too big"},
    {.pressAKey = "Tryk en tast for at returnere!",
     .scrollHint = "Brug piletasterne til at flytte til højre og venstre i matricen.",
     .escHint = "Tryk ESC for at returnere.",
     .tooLarge = "for stor"},
};

}  // namespace

ColumnWindow LeadingColumns(const Matrix& matrix) {
  // A matrix of 3 columns gives 1..3, one of 12 gives 1..8.
  return {1, std::min<int>(kVisibleColumns, matrix.columns)};
}

void MoveColumnWindow(ColumnWindow& window, uint8_t scan, int columns) {
  if (scan == scan::kLeft) {
    --window.first, --window.last;
  } else if (scan == scan::kRight) {
    ++window.first, ++window.last;
  } else {
    return;
  }
  if (window.first == 0) window.first = 1, ++window.last;
  if (window.last > columns) --window.last, --window.first;
}

void DrawMatrixValues(Program& program, const Matrix& matrix, const ColumnWindow& window) {
  Console& console = program.console;
  const std::string_view tooLarge = TextsFor(program, kDisplayTexts).tooLarge;
  // Stopping at row 22 spares the hints below, so a scroll need not write them again.
  for (int row = 2; row <= 22; ++row) {
    console.GotoXY(1, row);
    for (int i = 0; i < kScreenColumns; ++i) console.WriteChar(' ');
  }
  for (int c = window.first; c <= window.last; ++c) {
    for (int i = 1; i <= matrix.rows; ++i) {
      // An element takes 8 characters and a blank, so the eighth visible column starts at 7 * 9 +
      // 1 = 64 and ends at 71.
      console.GotoXY((c - window.first) * 9 + 1, i + 1);
      const double value = matrix.at(c, i);
      if (std::isfinite(value)) {
        console.TextColor(LightGreen);
        console.Write(FormatFixed(value, 8, 2));
      } else {
        // An element beyond the double range (a sum or product that
        // overflowed) says so within its own columns.
        console.TextColor(LightRed);
        // The padding counts CP865 bytes, one for each screen cell, where UTF-8 may need several.
        // "too big" has 7, so one blank goes before it. A text of more than 8 would make the
        // unsigned subtraction wrap.
        console.Write(std::string(8 - Utf8ToCp865(tooLarge).size(), ' '));
        console.Write(tooLarge);
      }
    }
  }
}

void WriteMatrixTitle(Console& console, std::string_view utf8) {
  console.TextColor(White);
  console.GotoXY((kScreenColumns - static_cast<int>(Utf8ToCp865(utf8).size())) / 2, 1);
  console.Write(utf8);
}

void MatrixDisplay(Program& program, int slot, std::string_view title) {
  const HelpTopicScope help(program, topic::kMatrixDisplay);
  const DisplayTexts& t = TextsFor(program, kDisplayTexts);
  Console& console = program.console;
  const Matrix& matrix = program.State<MatrixStore>().slot(slot);
  SavedScreen saved(console);
  console.TextBackground(Blue);
  console.ClrScr();
  WriteMatrixTitle(console, title);
  ColumnWindow window = LeadingColumns(matrix);
  const bool wide = matrix.columns > kVisibleColumns;
  if (wide) {
    CentredText(console, Yellow, 24, t.scrollHint);
    CentredText(console, Yellow, 25, t.escHint);
  }
  DrawMatrixValues(program, matrix, window);
  if (!wide) {
    CentredText(console, Yellow, 25, t.pressAKey);
    ReadKeyWithHotKeys(program);
    saved.Restore();
    return;
  }
  // The wide view reads the console itself: F1 and F2 do nothing here.
  for (;;) {
    const uint8_t key = console.ReadKey();
    if (key == keycode::kEsc) break;
    // Ordinary keys are dropped here; a 0 announces an extended key, whose scan code is the next
    // read.
    if (key != 0) continue;
    MoveColumnWindow(window, console.ReadKey(), matrix.columns);
    DrawMatrixValues(program, matrix, window);
  }
  saved.Restore();
}

}  // namespace zyrak
