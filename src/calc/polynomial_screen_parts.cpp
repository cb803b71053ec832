/*
 * Asks again, with no message of its own, while the degree lies outside the inclusive bounds; the
 * hint goes two rows below the prompt.
 */
#include "calc/polynomial_screen_parts.h"

namespace zyrak {

uint8_t AskDegree(Program& program, std::string_view prompt, int column, int lowest, int highest) {
  uint8_t degree = 0;
  do {
    degree = AskByte(program, {.row = 7, .fieldColumn = column}, prompt);
  } while (degree < lowest || degree > highest);
  return degree;
}

void WriteZeroHint(Console& console, std::string_view hint) {
  console.GotoXY(1, 9);
  console.TextColor(White);
  console.Write(hint);
}

}  // namespace zyrak
