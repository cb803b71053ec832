// The questions around saving into the matrix store.
#pragma once

#include "shell/program.h"

namespace zyrak {

enum class SlotInUseAnswer { Cancel, Overwrite };

// "The matrix is already used": over the lower part of the screen, asks
// whether to cancel, see the stored matrix (any number of times) or
// overwrite it. Overwrite wipes the dialog; cancel leaves it for the caller.
SlotInUseAnswer SlotInUseDialog(Program& program, int slot);

// "Save matrix (Y/N)?" after the ResultSlot has been shown; on yes, asks for
// a slot (0 cancels) and copies the ResultSlot into it.
void SaveResultDialog(Program& program);

// The message of a computed value outside -9999..9999, on row 12.
void WriteResultRangeMessage(Program& program);

}  // namespace zyrak
