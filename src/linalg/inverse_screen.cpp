#include "linalg/inverse_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "linalg/matrix_store.h"
#include "linalg/one_matrix_screen.h"
#include "linalg/row_reduce.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kNotSquareMilliseconds = 2000;

struct InverseTexts {
  OneMatrixTexts screen;
  std::string_view notSquare, notInvertible;
};

constexpr InverseTexts kInverseTexts[2] = {
    {.screen = {.title = "INVERSE MATRIX",
                .intro = "The matrix must be square (m=n) and invertible.",
                .slotPrompt = "State memory field of matrix (0 cancels): ",
                .resultAfter = " inverted"},
     .notSquare = "The matrix is not square",
     .notInvertible = "The matrix is not invertible."},
    {.screen = {.title = "INVERS MATRIX",
                .intro = "Matricen skal være kvadratisk og invertibel.",
                .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
                .resultAfter = " inverteret"},
     .notSquare = "Matricen er ikke kvadratisk",
     .notInvertible = "Matricen er ikke invertibel."},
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
  RunOneMatrixScreen(program, t.screen, topic::kInverse, [&](int slot) {
    const Matrix& a = store.slot(slot);
    if (a.columns != a.rows) {
      console.HideCursor();
      CentredLine(console, LightRed, 11, t.notSquare);
      console.Delay(kNotSquareMilliseconds);
      return PassEnd::Again;
    }
    if (Invert(store, slot)) return PassEnd::ShowResult;
    CentredLine(console, LightRed, 11, t.notInvertible);
    return PassEnd::Written;
  });
}

}  // namespace zyrak
