#include "linalg/matrix_display.h"

#include <algorithm>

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
};

constexpr DisplayTexts kDisplayTexts[2] = {
    {.pressAKey = "Press a key to return!",
     .scrollHint = "Use the cursor keys to move left and right in the matrix.",
     .escHint = "Press ESC to return."},
    {.pressAKey = "Tryk en tast for at returnere!",
     .scrollHint = "Brug piletasterne til at flytte til højre og venstre i matricen.",
     .escHint = "Tryk ESC for at returnere."},
};

}  // namespace

ColumnWindow LeadingColumns(const Matrix& matrix) {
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

void DrawMatrixValues(Console& console, const Matrix& matrix, const ColumnWindow& window) {
  for (int row = 2; row <= 22; ++row) {
    console.GotoXY(1, row);
    for (int i = 0; i < kScreenColumns; ++i) console.WriteChar(' ');
  }
  console.TextColor(LightGreen);
  for (int c = window.first; c <= window.last; ++c) {
    for (int i = 1; i <= matrix.rows; ++i) {
      console.GotoXY((c - window.first) * 9 + 1, i + 1);
      console.Write(FormatFixed(matrix.at(c, i), 8, 2));
    }
  }
}

void WriteMatrixTitle(Console& console, std::string_view utf8) {
  console.TextColor(White);
  console.GotoXY((kScreenColumns - static_cast<int>(Utf8ToCp865(utf8).size())) / 2, 1);
  console.Write(utf8);
}

void MatrixDisplay(Program& program, int slot, std::string_view title) {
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
  DrawMatrixValues(console, matrix, window);
  if (!wide) {
    CentredText(console, Yellow, 25, t.pressAKey);
    ReadKeyWithHotKeys(program, topic::kMatrixDisplay);
    saved.Restore();
    return;
  }
  // The wide view reads the console itself: F1 and F2 do nothing here.
  for (;;) {
    const uint8_t key = console.ReadKey();
    if (key == keycode::kEsc) break;
    if (key != 0) continue;
    MoveColumnWindow(window, console.ReadKey(), matrix.columns);
    DrawMatrixValues(console, matrix, window);
  }
  saved.Restore();
}

}  // namespace zyrak
