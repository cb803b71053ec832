/*
 * Gives the calculation screens a common look for questions and answers: labels in light gray,
 * typed and computed numbers in light green, messages in light red.
 */
#include "calc/calc_screen.h"

#include <cmath>

#include "input/key_reading.h"
#include "shell/number_format.h"

namespace zyrak {
namespace {

constexpr std::string_view kTooLargeTexts[2] = {"number too large", "tallet er for stort"};

}  // namespace

// The colour is switched after the prompt and before ReadReal, so that the typed number stands out
// from it.
double AskReal(Program& program, int column, int row, std::string_view prompt, int topic) {
  Console& console = program.console;
  console.GotoXY(column, row);
  console.TextColor(LightGray);
  console.Write(prompt);
  console.TextColor(LightGreen);
  return ReadReal(program, topic);
}

// Infinity and NaN both fail isfinite and get the message instead of digits.
void WriteResultNumber(Program& program, double value, int width, int decimals) {
  Console& console = program.console;
  if (std::isfinite(value)) {
    console.TextColor(LightGreen);
    console.Write(FormatFixed(value, width, decimals));
  } else {
    console.TextColor(LightRed);
    console.Write(TextsFor(program, kTooLargeTexts));
  }
}

void WriteResult(Program& program, int row, std::string_view label, double value) {
  Console& console = program.console;
  console.GotoXY(1, row);
  console.TextColor(LightGray);
  console.Write(label);
  // Ten places with seven decimals leave two before the point: 12.5 fills them exactly as
  // 12.5000000.
  WriteResultNumber(program, value, 10, 7);
}

void WriteResultMessage(Program& program, int row, std::string_view label, std::string_view message) {
  Console& console = program.console;
  console.GotoXY(1, row);
  console.TextColor(LightGray);
  console.Write(label);
  console.TextColor(LightRed);
  console.Write(message);
}

}  // namespace zyrak
