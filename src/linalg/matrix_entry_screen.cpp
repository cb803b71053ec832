/*
 * Lets the user type matrices into the store, one in each pass. ChooseSlot draws the screen and
 * settles the slot; then the rows, the columns and the elements are read straight into that slot's
 * matrix. The readers repeat their question until the answer is within bounds, so a pass that has
 * its slot runs through to the last element. AfterResultPrompt decides whether another pass
 * follows.
 */
#include "linalg/matrix_entry_screen.h"

#include <string_view>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "input/prompts.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"
#include "shell/heading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

struct EntryTexts {
  std::string_view title, intro1, intro2, slotPrompt, sizeHeading, rowsLabel, columnsLabel, fieldsHeading,
      fieldLabel;
  // Screen columns where the answers are typed; they depend on the label lengths, so a changed
  // label needs a new number. "Rows (m):" has 9 characters, and after one blank the answer starts
  // at 11.
  int rowsColumn, columnsColumn, fieldColumn;
};

// The size labels end in blanks that wipe an earlier answer.
constexpr EntryTexts kEntryTexts[2] = {
    {.title = "ENTER MATRIXES",
     .intro1 = "Type in the matrixes you wish to work with. Up to 19 matrixes can be",
     .intro2 = "saved under the names A,B,..,S. The Matrixes must max. be 20x20 fields.",
     .slotPrompt = "Which memory field do you wish to use (0 cancels): ",
     .sizeHeading = "Matrix size (max. 20x20):",
     .rowsLabel = "Rows (m):          ",
     .columnsLabel = "Columns (n):          ",
     .fieldsHeading = "The matrix fields (min -9999, max 9999):",
     .fieldLabel = "Field (n,m)=(",
     .rowsColumn = 11,
     .columnsColumn = 14,
     .fieldColumn = 22},
    {.title = "INDTAST MATRICER",
     .intro1 = "Indtast de matricer du ønsker at arbejde med. Der kan lagres op til 19",
     .intro2 = "matricer under navnene A,B,..,S. Matricer må max. være 20x20 felter.",
     .slotPrompt = "Hvilket lagerfelt ønsker du at benytte (0 afbryder): ",
     .sizeHeading = "Matricens størrelse (max. 20x20):",
     .rowsLabel = "Rækker (m):          ",
     .columnsLabel = "Søjler (n):          ",
     .fieldsHeading = "Matricens felter (min -9999, max 9999):",
     .fieldLabel = "Felt (n,m)=(",
     .rowsColumn = 13,
     .columnsColumn = 13,
     .fieldColumn = 21},
};

// A size of 1..20: the label at the start of `row`, the number read from
// `column`, both again until the number fits.
uint8_t ReadSize(Program& program, int row, std::string_view label, int column) {
  Console& console = program.console;
  for (;;) {
    console.GotoXY(1, row);
    console.TextColor(LightGray);
    console.Write(label);
    console.GotoXY(column, row);
    console.TextColor(LightGreen);
    const uint8_t size = ReadByte(program);
    // Zero is refused as well, so an entered matrix has at least one row and one column.
    if (size >= 1 && size <= kMaxOrder) return size;
  }
}

// The element (column j, row i), asked on row 17 until it is in -9999..9999.
double ReadElement(Program& program, const EntryTexts& t, int j, int i) {
  Console& console = program.console;
  for (;;) {
    console.GotoXY(1, 17);
    console.TextColor(LightGray);
    console.Write(t.fieldLabel);
    // The width of 2 keeps the prompt equally long for 1 and 20, which lets one fixed fieldColumn
    // serve every element. In English 13 + 5 + 2 characters come before the blanks, so column 22
    // leaves one blank free.
    console.Write(FormatInteger(j, 2) + "," + FormatInteger(i, 2) + "):  ");
    console.GotoXY(t.fieldColumn, 17);
    console.TextColor(LightGreen);
    const double value = ReadReal(program);
    if (InValueRange(value)) return value;
  }
}

// Draws the screen and reads the slot letter; 0 when the user cancels.
int ChooseSlot(Program& program, const EntryTexts& t) {
  const MatrixStore& store = program.State<MatrixStore>();
  // The whole frame is drawn again on each turn, because a declined overwrite comes back here
  // after a dialog has been on the screen.
  for (;;) {
    MatrixScreenFrame(program, t.title, {t.intro1, t.intro2}, SlotListKind::Free);
    const int slot = ReadSlotChoice(program, t.slotPrompt);
    if (slot == 0) return 0;
    // A free slot is returned without a question; for an occupied one, any answer but Overwrite
    // leads to a new choice.
    if (!store.occupied(slot) || SlotInUseDialog(program, slot) == SlotInUseAnswer::Overwrite) return slot;
  }
}

}  // namespace

void RunMatrixEntry(Program& program) {
  const HelpTopicScope help(program, topic::kMatrixEntry);
  const EntryTexts& t = TextsFor(program, kEntryTexts);
  Console& console = program.console;
  MatrixStore& store = program.State<MatrixStore>();
  do {
    const int slot = ChooseSlot(program, t);
    // Cancelling leaves before the slot is marked, so the store stays as it was.
    if (slot == 0) return;
    console.TextBackground(Blue);
    // From here on the pass always completes the matrix.
    store.MarkOccupied(slot);
    Matrix& matrix = store.slot(slot);

    console.GotoXY(1, 12);
    console.TextColor(LightCyan);
    console.Write(t.sizeHeading);
    // The size goes straight into the slot, so a matrix that was there is lost from this point on.
    // Both sizes must be known before the element loops start.
    matrix.rows = ReadSize(program, 13, t.rowsLabel, t.rowsColumn);
    matrix.columns = ReadSize(program, 14, t.columnsLabel, t.columnsColumn);

    console.GotoXY(1, 16);
    console.TextColor(LightCyan);
    console.Write(t.fieldsHeading);
    // Column by column: with 2 rows the questions run (1,1), (1,2), (2,1), matching the (n,m)
    // order of the label.
    for (int j = 1; j <= matrix.columns; ++j)
      for (int i = 1; i <= matrix.rows; ++i) matrix.at(j, i) = ReadElement(program, t, j, i);
    // Called after the last element and not where the slot is marked, since the contents are half
    // typed until now.
    store.Changed();
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
