#include "calc/polynomial_screen_parts.h"

#include <string>

#include "platform/cp865.h"
#include "shell/heading.h"

namespace zyrak {
namespace {

constexpr int kMessageMilliseconds = 2000;

}  // namespace

uint8_t AskDegree(Program& program, std::string_view prompt, int column, int lowest, int highest, int topic) {
  uint8_t degree = 0;
  do {
    degree = AskByte(program, {.row = 7, .fieldColumn = column}, prompt, topic);
  } while (degree < lowest || degree > highest);
  return degree;
}

void WriteZeroHint(Console& console, std::string_view hint) {
  console.GotoXY(1, 9);
  console.TextColor(White);
  console.Write(hint);
}

void FlashMessage(Console& console, int row, std::string_view message) {
  console.HideCursor();
  CentredLine(console, LightRed, row, message);
  console.Delay(kMessageMilliseconds);
  CentredLine(console, LightRed, row, std::string(Utf8ToCp865(message).size(), ' '));
  console.ShowCursor();
}

}  // namespace zyrak
