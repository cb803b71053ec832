#include "linalg/inverse_screen.h"

#include <string>
#include <string_view>

#include "input/prompts.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/row_reduce.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kInverseTopic = 41;
constexpr int kNotSquareMilliseconds = 2000;

struct InverseTexts {
  std::string_view title, intro, slotPrompt, notSquare, notInvertible,
      resultTitle;  // the title follows the letter
};

constexpr InverseTexts kInverseTexts[2] = {
    {.title = "INVERSE MATRIX",
     .intro = "The matrix must be square (m=n) and invertible.",
     .slotPrompt = "State memory field of matrix (0 cancels): ",
     .notSquare = "The matrix is not square",
     .notInvertible = "The matrix is not invertible.",
     .resultTitle = " inverted"},
    {.title = "INVERS MATRIX",
     .intro = "Matricen skal være kvadratisk og invertibel.",
     .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
     .notSquare = "Matricen er ikke kvadratisk",
     .notInvertible = "Matricen er ikke invertibel.",
     .resultTitle = " inverteret"},
};

// The leading order x order block is exactly the identity.
bool IsIdentity(const Matrix& m, int order) {
  for (int j = 1; j <= order; ++j)
    for (int i = 1; i <= order; ++i)
      if (m.at(j, i) != (i == j ? 1 : 0)) return false;
  return true;
}

// Reduces a copy of slot `slot` in the ResultSlot while the slot itself,
// set to the identity, takes every row operation; puts the slot back as it
// was. True, with the inverse in the ResultSlot, when the reduced form is
// the identity.
bool Invert(MatrixStore& store, int slot) {
  Matrix& a = store.slot(slot);
  Matrix& r = store.result();
  const int n = a.columns;
  r = a;
  const Matrix kept = a;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) a.at(j, i) = i == j ? 1 : 0;
  ReduceFully(r, &a);
  const bool invertible = IsIdentity(r, n);
  if (invertible)
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) r.at(j, i) = a.at(j, i);
  a = kept;
  return invertible;
}

}  // namespace

void RunInverseScreen(Program& program) {
  const InverseTexts& t = TextsFor(program, kInverseTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  for (;;) {
    console.ShowCursor();
    console.TextBackground(Blue);
    console.ClrScr();
    TitleBox(console, t.title);
    CentredLine(console, Yellow, 4, t.intro);
    console.NewLine();
    console.NewLine();
    SlotList(program, SlotListKind::Occupied);
    console.NewLine();
    console.NewLine();
    console.TextColor(LightGray);
    console.Write(t.slotPrompt);
    const int slot = ReadStoredSlot(program, kInverseTopic, true);
    if (slot == 0) return;

    const Matrix& a = store.slot(slot);
    if (a.columns != a.rows) {
      console.HideCursor();
      CentredLine(console, LightRed, 11, t.notSquare);
      console.Delay(kNotSquareMilliseconds);
      continue;
    }
    if (Invert(store, slot)) {
      console.HideCursor();
      MatrixDisplay(program, kResultSlot, SlotLetter(slot) + std::string(t.resultTitle));
      SaveResultDialog(program);
    } else {
      CentredLine(console, LightRed, 11, t.notInvertible);
    }
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
