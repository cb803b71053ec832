// The pieces every linear-algebra screen uses to name stored matrices.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "shell/program.h"

namespace zyrak {

enum class SlotListKind { Occupied, Free };

// The label and the letters of the occupied (or free) slots, separated by
// commas, on the current line.
void SlotList(Program& program, SlotListKind kind);

// A calculator frame (CalculatorFrame) for a matrix screen, then the slot
// list of `kind` below a blank row; the cursor ends at column 1 two rows
// under the list.
void MatrixScreenFrame(Program& program, std::string_view title,
                       std::initializer_list<std::string_view> intro, SlotListKind kind);

// Reads keys until a letter of an occupied slot comes, echoes it in
// LightGreen and returns its slot; with `cancellable`, "0" returns 0.
int ReadStoredSlot(Program& program, bool cancellable);

// The slot prompt of entering and saving: writes `prompt` in LightGray,
// then reads keys until "0" or a letter A to S comes, free or occupied.
// Echoes the letter in LightGreen and returns its slot; "0" returns 0.
int ReadSlotChoice(Program& program, std::string_view prompt);

}  // namespace zyrak
