// Pieces the calculator screens of this folder share: a prompt with its
// number field, and a result number that never prints as garbage.
#pragma once

#include <string_view>

#include "shell/program.h"

namespace zyrak {

// The prompt in LightGray at (column, row), then a real read right behind it
// in LightGreen. The cursor ends at column 1 of the next row.
double AskReal(Program& program, int column, int row, std::string_view prompt, int topic);

// At the cursor: `value` in LightGreen as fixed width:decimals, or, when it
// is beyond the double range (infinite or not a number), "number too large"
// in LightRed.
void WriteResultNumber(Program& program, double value, int width, int decimals);

// At (1, row): the label in LightGray, then the value as above, fixed 10:7.
void WriteResult(Program& program, int row, std::string_view label, double value);

// At (1, row): the label in LightGray, then a message in LightRed instead of a number.
void WriteResultMessage(Program& program, int row, std::string_view label, std::string_view message);

}  // namespace zyrak
