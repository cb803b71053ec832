/*
 * Writes prompts, headings and results at given console positions, with the colour telling their
 * role. The Ask functions go through WritePrompt, which leaves the cursor and colour set for the
 * reader called next. Results go through WriteNumber, which decides between digits and an error
 * text.
 */
#include "input/screen_lines.h"

#include <cmath>

#include "input/key_reading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

constexpr std::string_view kTooLargeTexts[2] = {"number too large", "tallet er for stort"};

}  // namespace

void WritePrompt(Console& console, PromptPlace place, std::string_view prompt) {
  console.GotoXY(place.column, place.row);
  console.TextColor(LightGray);
  console.Write(prompt);
  // Moved only after the prompt is written, so fields can line up whatever the prompt's length:
  // with 20 the field starts at column 20, with 0 it starts where the prompt ended.
  if (place.fieldColumn != 0) console.GotoXY(place.fieldColumn, place.row);
  console.TextColor(LightGreen);
}

double AskReal(Program& program, PromptPlace place, std::string_view prompt) {
  WritePrompt(program.console, place, prompt);
  return ReadReal(program);
}

int32_t AskInteger(Program& program, PromptPlace place, std::string_view prompt) {
  WritePrompt(program.console, place, prompt);
  return ReadInteger(program);
}

uint8_t AskByte(Program& program, PromptPlace place, std::string_view prompt) {
  WritePrompt(program.console, place, prompt);
  return ReadByte(program);
}

void WriteNumber(Program& program, Extended value, FixedNotation notation) {
  Console& console = program.console;
  // Infinities and NaN both take the other branch, where the notation is not applied: under 8:2
  // the English message still takes 16 cells.
  if (isfinite(value)) {
    console.TextColor(LightGreen);
    console.Write(FormatFixed(value, notation.width, notation.decimals));
  } else {
    console.TextColor(LightRed);
    console.Write(TextsFor(program, kTooLargeTexts));
  }
}

// Nothing is put between label and number, so the label must bring its own trailing blank.
void WriteResult(Program& program, int row, std::string_view label, Extended value, FixedNotation notation,
                 int labelColour) {
  Console& console = program.console;
  console.GotoXY(1, row);
  console.TextColor(labelColour);
  console.Write(label);
  WriteNumber(program, value, notation);
}

void WriteResultMessage(Program& program, int row, std::string_view label, std::string_view message) {
  Console& console = program.console;
  console.GotoXY(1, row);
  console.TextColor(LightGray);
  console.Write(label);
  console.TextColor(LightRed);
  console.Write(message);
}

void WriteBlockHeading(Console& console, int row, std::string_view heading) {
  console.GotoXY(1, row);
  console.TextColor(LightCyan);
  console.Write(heading);
}

}  // namespace zyrak
