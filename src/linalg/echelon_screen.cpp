#include "linalg/echelon_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "linalg/matrix_store.h"
#include "linalg/one_matrix_screen.h"
#include "linalg/row_reduce.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

struct EchelonTexts {
  OneMatrixTexts screen;
  std::string_view alreadyEchelon;
};

constexpr EchelonTexts kEchelonTexts[2] = {
    {.screen = {.title = "CONVERT TO ECHELON",
                .slotPrompt = "State memory field of matrix (0 cancels): ",
                .resultAfter = " converted to echelon"},
     .alreadyEchelon = "The matrix is already an echelon matrix."},
    {.screen = {.title = "OMFORM TIL ECHELONFORM",
                .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
                .resultAfter = " omformet til echelonform"},
     .alreadyEchelon = "Matricen er allerede på echelonform"},
};

}  // namespace

void RunEchelonScreen(Program& program) {
  const EchelonTexts& t = TextsFor(program, kEchelonTexts);
  MatrixStore& store = program.State<MatrixStore>();
  RunOneMatrixScreen(program, t.screen, topic::kEchelon, [&](int slot) {
    Matrix& r = store.result();
    r = store.slot(slot);
    // IsEchelon alone also passes rows out of order, two rows leading in one
    // column and zero rows above others; those are reduced like the rest.
    if (IsEchelon(r) && IsReducedEchelon(r)) {
      CentredLine(program.console, LightRed, 10, t.alreadyEchelon);
      return PassEnd::Written;
    }
    ReduceFully(r);
    return PassEnd::ShowResult;
  });
}

}  // namespace zyrak
