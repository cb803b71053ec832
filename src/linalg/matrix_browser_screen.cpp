/*
 * Shows the stored matrices one at a time and puts the earlier screen back at the end. The outer
 * loop draws the current slot in full; the inner loop reads keys, scrolls a wide matrix in place,
 * and ends on Esc or on a letter that names a slot. Drawing and scrolling come from the matrix
 * display, and the store is only read.
 */
#include "linalg/matrix_browser_screen.h"

#include <string>
#include <string_view>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"
#include "shell/saved_screen.h"

namespace zyrak {
namespace {

struct BrowserTexts {
  std::string_view letterHint, escHint, scrollHint;
};

constexpr BrowserTexts kBrowserTexts[2] = {
    {.letterHint = "Press the letter of the matrix you wish to see.",
     .escHint = "Press ESC to return to submenu.",
     .scrollHint = "Use the cursor keys to move left and right in the matrix."},
    {.letterHint = "Tryk på bogstavet for matricen du vil se.",
     .escHint = "Tryk ESC for at returnere til undermenuen.",
     .scrollHint = "Brug piletasterne til at flytte til højre og venstre i matricen."},
};

// ClrEol fills with the current background, which the browser has set to blue before the first
// call.
void BlankRow(Console& console, int row) {
  console.GotoXY(1, row);
  console.ClrEol();
}

}  // namespace

void RunMatrixBrowser(Program& program) {
  const HelpTopicScope help(program, topic::kMatrixDisplay);
  const BrowserTexts& t = TextsFor(program, kBrowserTexts);
  Console& console = program.console;
  const MatrixStore& store = program.State<MatrixStore>();
  SavedScreen saved(console);
  console.TextBackground(Blue);
  console.ClrScr();
  int slot = store.LowestOccupied();

  for (;;) {
    const Matrix& matrix = store.slot(slot);
    const bool wide = matrix.columns > kVisibleColumns;
    WriteMatrixTitle(console, std::string("Matrix ") + SlotLetter(slot));
    // The window starts again at column 1 on every full redraw, so pressing the letter of the
    // matrix already shown scrolls it back to the left.
    ColumnWindow window = LeadingColumns(matrix);
    CentredText(console, Yellow, 24, t.letterHint);
    CentredText(console, Yellow, 25, t.escHint);
    // A narrow matrix after a wide one must not keep the scroll hint.
    if (wide) {
      CentredText(console, Yellow, 23, t.scrollHint);
    } else {
      BlankRow(console, 23);
    }
    DrawMatrixValues(program, matrix, window);

    // A letter switches to its matrix when that is stored, and redraws
    // either way; the wide view reads the console itself (no F1, F2).
    uint8_t key = 0;
    for (;;) {
      key = wide ? UpperCaseKey(console.ReadKey()) : ReadUpperKey(program);
      if (key == keycode::kEsc || SlotOfLetter(key) != 0) break;
      // An extended key arrives as a 0 followed by its scan code. The second read must take that
      // code at once, or the next turn would treat it as a key of its own.
      if (wide && key == 0) {
        MoveColumnWindow(window, console.ReadKey(), matrix.columns);
        DrawMatrixValues(program, matrix, window);
      }
    }
    if (key == keycode::kEsc) break;
    if (store.occupied(SlotOfLetter(key))) slot = SlotOfLetter(key);
  }
  saved.Restore();
}

}  // namespace zyrak
