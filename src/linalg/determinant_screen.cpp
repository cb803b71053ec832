#include "linalg/determinant_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "input/prompts.h"
#include "linalg/determinant.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

constexpr int kNotSquareMilliseconds = 2000;
// Above this order the expansion may take a moment: a notice blinks meanwhile.
constexpr int kQuickOrder = 6;

struct DeterminantTexts {
  std::string_view title, intro, slotPrompt, notSquare, notice;
  int noticeColumn, noticeWidth;  // the blanks that wipe the notice
  std::string_view resultLabel;
};

constexpr DeterminantTexts kDeterminantTexts[2] = {
    {"DETERMINANT", "The matrix must be square (n=m).", "State memory field of matrix (0 cancels): ",
     "The matrix is not square", "Calculating determinant", 28, 24, "Determinant: "},
    {"DETERMINANT", "Matricen skal være kvadratisk.", "Angiv lagerfelt for matricen (0 afbryder): ",
     "Matricen er ikke kvadratisk.", "Udregner determinant", 30, 20, "Determinant: "},
};

}  // namespace

void RunDeterminantScreen(Program& program) {
  const DeterminantTexts& t = TextsFor(program, kDeterminantTexts);
  Console& console = program.console;
  const MatrixStore& store = program.State<MatrixStore>();
  for (;;) {
    MatrixScreenFrame(program, t.title, {t.intro}, SlotListKind::Occupied);
    console.TextColor(LightGray);
    console.Write(t.slotPrompt);
    const int slot = ReadStoredSlot(program, topic::kDeterminant, true);
    if (slot == 0) return;

    const Matrix& matrix = store.slot(slot);
    if (matrix.columns != matrix.rows) {
      console.HideCursor();
      CentredLine(console, LightRed, 12, t.notSquare);
      console.Delay(kNotSquareMilliseconds);
      continue;
    }
    const bool slow = matrix.columns > kQuickOrder;
    if (slow) {
      console.HideCursor();
      CentredLine(console, LightRed + kBlink, 12, t.notice);
      console.Flush();  // on the screen while the expansion runs
    }
    const double value = Determinant(matrix);
    if (slow) {
      console.GotoXY(t.noticeColumn, 12);
      console.TextColor(LightGray);
      for (int i = 0; i < t.noticeWidth; ++i) console.WriteChar(' ');
      console.ShowCursor();
    }
    console.GotoXY(1, 12);
    console.TextColor(LightGray);
    console.Write(t.resultLabel);
    console.TextColor(LightGreen);
    console.Write(FormatFixed(value, 8, 2));
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
