// The lines a calculator screen is made of: a block heading, a prompt with
// its number field, and a labelled result whose number never prints as
// garbage.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/colours.h"
#include "shell/extended.h"
#include "shell/program.h"

namespace zyrak {

// Where a prompt starts, and where the number field that follows it starts.
struct PromptPlace {
  int column = 1;
  int row = 1;
  int fieldColumn = 0;  // 0: right behind the prompt
};

// The prompt in LightGray at its place, then the cursor at the field in
// LightGreen, ready for the number to be read.
void WritePrompt(Console& console, PromptPlace place, std::string_view prompt);

// WritePrompt, then the number read at the field (F1: the screen's HelpTopicScope). The
// cursor ends at column 1 of the next row.
double AskReal(Program& program, PromptPlace place, std::string_view prompt);
int32_t AskInteger(Program& program, PromptPlace place, std::string_view prompt);
uint8_t AskByte(Program& program, PromptPlace place, std::string_view prompt);

// The notation fixed width:decimals.
struct FixedNotation {
  int width;
  int decimals;
};

// At the cursor: `value` in LightGreen, or, when it is not finite (infinite
// or not a number), "number too large" ("tallet er for stort") in LightRed.
// A double prints as the same text it would through FormatFixed(double).
void WriteNumber(Program& program, Extended value, FixedNotation notation);

// At (1, row): the label in `labelColour`, then the value as WriteNumber.
void WriteResult(Program& program, int row, std::string_view label, Extended value, FixedNotation notation,
                 int labelColour = LightGray);

// At (1, row): the label in LightGray, then a message in LightRed instead of a number.
void WriteResultMessage(Program& program, int row, std::string_view label, std::string_view message);

// At (1, row): the heading of a block of inputs, in LightCyan.
void WriteBlockHeading(Console& console, int row, std::string_view heading);

}  // namespace zyrak
