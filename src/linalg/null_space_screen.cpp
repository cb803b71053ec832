#include "linalg/null_space_screen.h"

#include <string>
#include <string_view>

#include "input/prompts.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/null_space.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kNullSpaceTopic = 42;

struct NullSpaceTexts {
  std::string_view title, slotPrompt;
  std::string_view emptyBefore, emptyAfter;  // around the letter
  std::string_view resultTitle;              // before the letter
};

constexpr NullSpaceTexts kNullSpaceTexts[2] = {
    {.title = "THE MATRIX'S CORE",
     .slotPrompt = "State memory fiels of matrix (0 cancels): ",
     .emptyBefore = "The core of the matrix ",
     .emptyAfter = " is the empty matrix.",
     .resultTitle = "Core of "},
    {.title = "NULRUM FOR MATRIX",
     .slotPrompt = "Angiv lagerfelt for matricen (0 afbryder): ",
     .emptyBefore = "Nulrummet for matricen ",
     .emptyAfter = " er den tomme matrix.",
     .resultTitle = "Nulrum for "},
};

}  // namespace

void RunNullSpaceBasis(Program& program) {
  const NullSpaceTexts& t = TextsFor(program, kNullSpaceTexts);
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
    const int slot = ReadStoredSlot(program, kNullSpaceTopic, true);
    if (slot == 0) return;

    const std::string letter(1, SlotLetter(slot));
    if (NullSpaceBasis(store.slot(slot), store.result()) == 0) {
      console.GotoXY(17, 11);
      console.TextColor(LightRed);
      console.Write(std::string(t.emptyBefore) + letter + std::string(t.emptyAfter));
      console.NewLine();
    } else {
      console.HideCursor();
      MatrixDisplay(program, kResultSlot, std::string(t.resultTitle) + letter);
      SaveResultDialog(program);
    }
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
