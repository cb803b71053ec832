/*
 * Runs the null-space screen by giving RunOneMatrixScreen its texts and a lambda that does the
 * work of one pass. The lambda has NullSpaceBasis write straight into the ResultSlot, and the
 * returned count decides whether that slot is shown or a message is written instead.
 */
#include "linalg/null_space_screen.h"

#include <string>
#include <string_view>

#include "input/help_topics.h"
#include "linalg/matrix_store.h"
#include "linalg/null_space.h"
#include "linalg/one_matrix_screen.h"

namespace zyrak {
namespace {

struct NullSpaceTexts {
  OneMatrixTexts screen;
  std::string_view emptyBefore, emptyAfter;  // around the letter
};

// Fields not named here stay empty, so there is no intro line and nothing follows the letter in
// the result's title.
constexpr NullSpaceTexts kNullSpaceTexts[2] = {
    {.screen = {.title = "THE MATRIX'S CORE",
                .slotPrompt = "State memory fiels of matrix (0 cancels): ",
                .resultBefore = "Core of "},
     .emptyBefore = "The core of the matrix ",
     .emptyAfter = " is the empty matrix."},
    {.screen = {.title = "NULRUM FOR MATRIX",
                .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
                .resultBefore = "Nulrum for "},
     .emptyBefore = "Nulrummet for matricen ",
     .emptyAfter = " er den tomme matrix."},
};

}  // namespace

void RunNullSpaceBasis(Program& program) {
  const NullSpaceTexts& t = TextsFor(program, kNullSpaceTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  RunOneMatrixScreen(program, t.screen, topic::kNullSpace, [&](int slot) {
    // A 2 x 2 identity has no free column: the count is 0 and the ResultSlot holds only working
    // values, which must not be shown.
    if (NullSpaceBasis(store.slot(slot), store.result()) != 0) return PassEnd::ShowResult;
    console.GotoXY(17, 11);
    console.TextColor(LightRed);
    console.Write(std::string(t.emptyBefore) + SlotLetter(slot) + std::string(t.emptyAfter));
    console.NewLine();
    return PassEnd::Written;
  });
}

}  // namespace zyrak
