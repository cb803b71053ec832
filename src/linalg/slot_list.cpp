/*
 * Writes the lists of lettered matrix slots and reads the key that picks one. Slots count from 1,
 * which leaves 0 to mean that no slot was chosen, both for a key that names none and as the
 * readers' answer to "0". Both readers pass over keys that do not fit without any echo and read
 * on, so a caller gets either 0 or a usable slot.
 */
#include "linalg/slot_list.h"

#include <string_view>

#include "input/key_reading.h"
#include "linalg/matrix_store.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

struct SlotListTexts {
  std::string_view occupiedLabel, freeLabel;
};

constexpr SlotListTexts kSlotListTexts[2] = {
    {.occupiedLabel = "Saved matrixes: ", .freeLabel = "Unused memory fields: "},
    {.occupiedLabel = "Lagrede matricer: ", .freeLabel = "Ubrugte lagerfelter: "},
};

}  // namespace

void SlotList(Program& program, SlotListKind kind) {
  const SlotListTexts& t = TextsFor(program, kSlotListTexts);
  const MatrixStore& store = program.State<MatrixStore>();
  Console& console = program.console;
  const bool listOccupied = kind == SlotListKind::Occupied;
  console.TextColor(Green);
  console.Write(listOccupied ? t.occupiedLabel : t.freeLabel);
  console.TextColor(Cyan);
  for (int k = 1; k <= kLetteredSlots; ++k) {
    // One test serves both lists: with only slots 1 and 3 filled, Occupied keeps those two and
    // Free keeps the others.
    if (store.occupied(k) != listOccupied) continue;
    console.WriteChar(static_cast<uint8_t>(SlotLetter(k)));
    console.WriteChar(',');
  }
  // Wipes the last comma (or, with no letter, the label's closing blank).
  console.GotoXY(console.WhereX() - 1, console.WhereY());
  console.WriteChar(' ');
}

void MatrixScreenFrame(Program& program, std::string_view title,
                       std::initializer_list<std::string_view> intro, SlotListKind kind) {
  Console& console = program.console;
  if (CalculatorFrame(console, title, intro) > 0) console.NewLine();
  console.NewLine();
  SlotList(program, kind);
  console.NewLine();
  console.NewLine();
}

// Without `cancellable` at least one slot must be occupied, as no key could end the loop
// otherwise.
int ReadStoredSlot(Program& program, bool cancellable) {
  const MatrixStore& store = program.State<MatrixStore>();
  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (cancellable && key == '0') return 0;
    const int slot = SlotOfLetter(key);
    // Slot 0 is ruled out first, so the store is asked only about slots that a letter names.
    if (slot != 0 && store.occupied(slot)) {
      program.console.TextColor(LightGreen);
      program.console.WriteChar(key);
      return slot;
    }
  }
}

int ReadSlotChoice(Program& program, std::string_view prompt) {
  Console& console = program.console;
  console.TextColor(LightGray);
  console.Write(prompt);
  console.TextColor(LightGreen);
  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (key == '0') return 0;
    if (const int slot = SlotOfLetter(key); slot != 0) {
      console.WriteChar(key);
      return slot;
    }
  }
}

}  // namespace zyrak
