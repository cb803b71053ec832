#include "linalg/gram_schmidt_screen.h"

#include <string>
#include <string_view>

#include "input/prompts.h"
#include "linalg/gram_schmidt.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kGramSchmidtTopic = 43;

struct GramSchmidtTexts {
  std::string_view title, intro, slotPrompt, dependent;
  std::string_view resultTitle;  // before the letter
};

constexpr GramSchmidtTexts kGramSchmidtTexts[2] = {
    {.title = "ORTONORMALISATION",
     .intro = "The coloumns must be lineary independent.",
     .slotPrompt = "State memory field of matrix (0 cancels): ",
     .dependent = "The columns are not linearly independent.",
     .resultTitle = "Ortonormalised matrix "},
    {.title = "ORTONORMALISERING",
     .intro = "Matricen der ortonomaliseres skal være injektiv.",
     .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
     .dependent = "Søjlerne er ikke lineært uafhængige.",
     .resultTitle = "Ortonormaliseret matrix "},
};

}  // namespace

void RunGramSchmidt(Program& program) {
  const GramSchmidtTexts& t = TextsFor(program, kGramSchmidtTexts);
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
    const int slot = ReadStoredSlot(program, kGramSchmidtTopic, true);
    if (slot == 0) return;

    if (GramSchmidt(store.slot(slot), store.result()) == GramSchmidtOutcome::Done) {
      console.HideCursor();
      MatrixDisplay(program, kResultSlot, std::string(t.resultTitle) + SlotLetter(slot));
      SaveResultDialog(program);
    } else {
      CentredLine(console, LightRed, 12, t.dependent);
    }
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
