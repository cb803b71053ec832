/*
 * Orthonormalises the columns of one stored matrix on the shared one-matrix screen. That screen
 * gets the texts and a callback, and hands the callback a slot. GramSchmidt then builds its answer
 * in the store's result matrix, and the returned PassEnd tells the screen whether there is a
 * result to show.
 */
#include "linalg/gram_schmidt_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "linalg/gram_schmidt.h"
#include "linalg/matrix_store.h"
#include "linalg/one_matrix_screen.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

struct GramSchmidtTexts {
  OneMatrixTexts screen;
  std::string_view dependent;
};

constexpr GramSchmidtTexts kGramSchmidtTexts[2] = {
    {.screen = {.title = "ORTONORMALISATION",
                .intro = "The coloumns must be lineary independent.",
                .slotPrompt = "State memory field of matrix (0 cancels): ",
                .resultBefore = "Ortonormalised matrix "},
     .dependent = "The columns are not linearly independent."},
    {.screen = {.title = "ORTONORMALISERING",
                .intro = "Matricen der ortonomaliseres skal være injektiv.",
                .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
                .resultBefore = "Ortonormaliseret matrix "},
     .dependent = "Søjlerne er ikke lineært uafhængige."},
};

}  // namespace

void RunGramSchmidt(Program& program) {
  const GramSchmidtTexts& t = TextsFor(program, kGramSchmidtTexts);
  MatrixStore& store = program.State<MatrixStore>();
  RunOneMatrixScreen(program, t.screen, topic::kGramSchmidt, [&](int slot) {
    if (GramSchmidt(store.slot(slot), store.result()) == GramSchmidtOutcome::Done) return PassEnd::ShowResult;
    // Every outcome but Done is reported as dependent columns. The message stands in place of a
    // matrix, so the pass ends with Written, not ShowResult.
    CentredLine(program.console, LightRed, 12, t.dependent);
    return PassEnd::Written;
  });
}

}  // namespace zyrak
