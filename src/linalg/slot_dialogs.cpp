/*
 * Asks whether a computed matrix is to be kept and in which slot, and writes the message for
 * values out of range. SaveResultDialog takes the yes or no, then shows the free slots and reads a
 * choice, going through SlotInUseDialog when the chosen slot is occupied. A cancel there leads
 * back to the choice; a 0 at the choice ends the dialog without saving.
 */
#include "linalg/slot_dialogs.h"

#include <string>
#include <string_view>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_list.h"
#include "platform/cp865.h"
#include "shell/box.h"
#include "shell/heading.h"
#include "shell/saved_screen.h"

namespace zyrak {
namespace {

// What differs between the languages; the keys S, O and N serve both and stand in the code. Each
// box line is padded to boxWidth columns, because the shadow and the cursor are placed from that
// width. The keys are capitals, as they are compared with what ReadUpperKey returns.
struct SlotDialogTexts {
  std::string_view inUse;
  int boxColumn, boxWidth;
  std::string_view boxLines[3];
  uint8_t cancelKey;
  std::string_view saveQuestion;
  uint8_t yesKey;
  std::string_view slotPrompt, rangeMessage;
};

constexpr SlotDialogTexts kSlotDialogTexts[2] = {
    {.inUse = "The matrix is already used",
     .boxColumn = 27,
     .boxWidth = 26,
     .boxLines = {"Do you want to (C)ancel,  ", "(S)ee the matrix or       ", "(O)verwrite?              "},
     .cancelKey = 'C',
     .saveQuestion = "Save matrix (Y/N)?",
     .yesKey = 'Y',
     .slotPrompt = "Which memory field do you wish to use (0 cancels): ",
     .rangeMessage = "One or more values are outside the interval -9999 til 9999."},
    {.inUse = "Matricen er allerede i brug",
     .boxColumn = 30,
     .boxWidth = 19,
     .boxLines = {"Vil du (A)fbryde,  ", "(S)e matricen eller", "(O)verskrive?      "},
     .cancelKey = 'A',
     .saveQuestion = "Gem matrix (J/N)?",
     .yesKey = 'J',
     .slotPrompt = "Hvilket lagerfelt ønsker du at benytte (0 afbryder): ",
     .rangeMessage = "En eller flere værdier er udenfor det tilladte interval -9999 til 9999."},
};

}  // namespace

SlotInUseAnswer SlotInUseDialog(Program& program, int slot) {
  const HelpTopicScope help(program, topic::kSlotInUse);
  const SlotDialogTexts& t = TextsFor(program, kSlotDialogTexts);
  Console& console = program.console;
  const int x = t.boxColumn, w = t.boxWidth;

  console.TextColor(LightRed);
  console.GotoXY(27, 19);
  console.Write(t.inUse);
  console.TextColor(Yellow);
  console.TextBackground(Cyan);
  for (int line = 0; line < 3; ++line) {
    console.GotoXY(x, 21 + line);
    console.Write(t.boxLines[line]);
  }
  console.TextColor(Black);
  DropShadow(console, {x, 21, x + w - 1, 23});
  // Beside the middle line: the English box covers columns 27 to 52, so the cursor waits in column
  // 54.
  console.GotoXY(x + w + 1, 22);

  const std::string seeTitle = std::string("Matrix ") + SlotLetter(slot);
  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (key == 'S') {
      // Nothing is redrawn before the next key is read, so the dialog counts on having its screen
      // back when the display returns.
      MatrixDisplay(program, slot, seeTitle);
    } else if (key == 'O') {
      console.TextBackground(Blue);
      // Rows 19 to 24 take in the message, the box and the shadow below it, for either language's
      // width.
      FillBox(console, {1, 19, 60, 24});
      return SlotInUseAnswer::Overwrite;
    } else if (key == t.cancelKey) {
      return SlotInUseAnswer::Cancel;
    }
  }
}

void SaveResultDialog(Program& program) {
  const HelpTopicScope help(program, topic::kSaveResult);
  const SlotDialogTexts& t = TextsFor(program, kSlotDialogTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();

  console.HideCursor();
  console.TextBackground(Cyan);
  CentredLine(console, Yellow, 23, t.saveQuestion);
  const int length = static_cast<int>(Utf8ToCp865(t.saveQuestion).size());
  // The length is counted in code-page bytes, one to a column, where UTF-8 would count some
  // letters twice. The 18 characters of the English question run from column 31 to 48.
  const int questionColumn = 40 - length / 2;
  HalfBlockShadow(console, {questionColumn, 23, questionColumn + length - 1, 23}, Blue);

  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (key == 'N') return;
    if (key == t.yesKey) break;
  }

  SavedScreen saved(console);
  for (;;) {
    console.ShowCursor();
    // The background is still Cyan here, from the question or from a cancelled SlotInUseDialog,
    // whose box this ClrScr also removes.
    console.TextBackground(Blue);
    console.ClrScr();
    console.NewLine();
    SlotList(program, SlotListKind::Free);
    console.NewLine();
    console.NewLine();
    const int slot = ReadSlotChoice(program, t.slotPrompt);
    if (slot == 0) break;
    // A free slot is saved to without a question; anything but Overwrite goes round to a fresh
    // list.
    if (!store.occupied(slot) || SlotInUseDialog(program, slot) == SlotInUseAnswer::Overwrite) {
      store.SaveResult(slot);
      break;
    }
  }
  saved.Restore();
}

void WriteResultRangeMessage(Program& program) {
  CentredLine(program.console, LightRed, 12, TextsFor(program, kSlotDialogTexts).rangeMessage);
}

}  // namespace zyrak
