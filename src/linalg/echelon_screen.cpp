#include "linalg/echelon_screen.h"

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

constexpr int kEchelonTopic = 40;

struct EchelonTexts {
  std::string_view title, slotPrompt, alreadyEchelon, resultTitle;  // the title follows the letter
};

constexpr EchelonTexts kEchelonTexts[2] = {
    {.title = "CONVERT TO ECHELON",
     .slotPrompt = "State memory field of matrix (0 cancels): ",
     .alreadyEchelon = "The matrix is already an echelon matrix.",
     .resultTitle = " converted to echelon"},
    {.title = "OMFORM TIL ECHELONFORM",
     .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
     .alreadyEchelon = "Matricen er allerede på echelonform",
     .resultTitle = " omformet til echelonform"},
};

}  // namespace

void RunEchelonScreen(Program& program) {
  const EchelonTexts& t = TextsFor(program, kEchelonTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  for (;;) {
    console.ShowCursor();
    console.TextBackground(Blue);
    console.ClrScr();
    TitleBox(console, t.title);
    console.NewLine();
    SlotList(program, SlotListKind::Occupied);
    console.NewLine();
    console.NewLine();
    console.TextColor(LightGray);
    console.Write(t.slotPrompt);
    const int slot = ReadStoredSlot(program, kEchelonTopic, true);
    if (slot == 0) return;

    Matrix& r = store.result();
    r = store.slot(slot);
    // IsEchelon alone also passes rows out of order, two rows leading in one
    // column and zero rows above others; those are reduced like the rest.
    if (IsEchelon(r) && IsReducedEchelon(r)) {
      CentredLine(console, LightRed, 10, t.alreadyEchelon);
    } else {
      ReduceFully(r);
      console.HideCursor();
      MatrixDisplay(program, kResultSlot, SlotLetter(slot) + std::string(t.resultTitle));
      SaveResultDialog(program);
    }
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
