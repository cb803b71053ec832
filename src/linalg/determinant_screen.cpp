/*
 * Shows the determinant of a stored matrix. RunOneMatrixScreen drives the passes and calls back
 * with the chosen slot; the callback checks the shape, computes, writes the value itself and tells
 * through PassEnd how the pass ended. The store is only read.
 */
#include "linalg/determinant_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "input/screen_lines.h"
#include "linalg/determinant.h"
#include "linalg/matrix_store.h"
#include "linalg/one_matrix_screen.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kNotSquareMilliseconds = 2000;
// Above this order the expansion may take a moment: a notice blinks meanwhile.
constexpr int kQuickOrder = 6;

struct DeterminantTexts {
  OneMatrixTexts screen;
  std::string_view notSquare, notice;
  // The blanks must cover the notice wherever CentredLine puts it: the English one has 23
  // characters and is wiped from column 28 to 51.
  int noticeColumn, noticeWidth;  // the blanks that wipe the notice
  std::string_view resultLabel;
};

constexpr DeterminantTexts kDeterminantTexts[2] = {
    {.screen = {.title = "DETERMINANT",
                .intro = "The matrix must be square (n=m).",
                .slotPrompt = "State memory field of matrix (0 cancels): "},
     .notSquare = "The matrix is not square",
     .notice = "Calculating determinant",
     .noticeColumn = 28,
     .noticeWidth = 24,
     .resultLabel = "Determinant: "},
    {.screen = {.title = "DETERMINANT",
                .intro = "Matricen skal være kvadratisk.",
                .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): "},
     .notSquare = "Matricen er ikke kvadratisk.",
     .notice = "Udregner determinant",
     .noticeColumn = 30,
     .noticeWidth = 20,
     .resultLabel = "Determinant: "},
};

}  // namespace

void RunDeterminantScreen(Program& program) {
  const DeterminantTexts& t = TextsFor(program, kDeterminantTexts);
  Console& console = program.console;
  const MatrixStore& store = program.State<MatrixStore>();
  RunOneMatrixScreen(program, t.screen, topic::kDeterminant, [&](int slot) {
    const Matrix& matrix = store.slot(slot);
    // Must come before Determinant, which takes its order from the column count alone.
    if (matrix.columns != matrix.rows) {
      console.HideCursor();
      CentredLine(console, LightRed, 12, t.notSquare);
      console.Delay(kNotSquareMilliseconds);
      return PassEnd::Again;
    }
    // The work grows as order * 2^(order-1): at most 192 products at order 6, 448 at order 7, but
    // over ten million at order 20.
    const bool slow = matrix.columns > kQuickOrder;
    if (slow) {
      console.HideCursor();
      CentredLine(console, LightRed + kBlink, 12, t.notice);
      console.Flush();  // on the screen while the expansion runs
    }
    const double value = Determinant(matrix);
    // The result shares row 12 but would not overwrite the notice: a 13-character label and a
    // number 8 wide end at column 21.
    if (slow) {
      console.GotoXY(t.noticeColumn, 12);
      console.TextColor(LightGray);
      for (int i = 0; i < t.noticeWidth; ++i) console.WriteChar(' ');
      console.ShowCursor();
    }
    WriteResult(program, 12, t.resultLabel, value, {8, 2});
    return PassEnd::Written;
  });
}

}  // namespace zyrak
