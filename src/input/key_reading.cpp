#include "input/key_reading.h"

#include <algorithm>
#include <vector>

#include "input/calculator.h"
#include "input/help_topics.h"
#include "input/help_viewer.h"
#include "input/number_parse.h"

namespace zyrak {
namespace {

constexpr size_t kMaxFieldLength = 255;

// Puts the cursor back at the field origin, wipes the rest of the row and
// reads a text.
std::string ReadFreshField(Program& program, int column, int row) {
  program.console.GotoXY(column, row);
  program.console.ClrEol();
  return ReadFieldText(program);
}

// Where the cursor stands after `length` characters from the field origin,
// continuing on the next rows like the text does.
void PlaceAfter(Console& console, int column, int row, size_t length) {
  const int offset = column - 1 + static_cast<int>(length);
  console.GotoXY(offset % kScreenColumns + 1, row + offset / kScreenColumns);
}

// Blanks, in the current colours, the cells below the field's own row that
// a text of `length` characters and its trailing space covered. The field's
// own row is wiped by the next read; these rows would otherwise keep the
// rest of a long text under the prompts that follow.
void WipeBelowField(Console& console, int column, int row, size_t length) {
  const int end = column - 1 + static_cast<int>(length);  // offset of the trailing space
  const int lastRow = std::min(row + end / kScreenColumns, kScreenRows);
  for (int r = row + 1; r <= lastRow; ++r) {
    const int right = r == row + end / kScreenColumns ? end % kScreenColumns + 1 : kScreenColumns;
    const Rect cells{1, r, right, r};
    console.WriteCells(cells, std::vector<Cell>(right, Cell{' ', console.Attribute()}));
  }
}

// Reads texts at the cursor until `parse` takes one.
template <typename Parse>
auto ReadNumber(Program& program, Parse parse) {
  const int x0 = program.console.WhereX(), y0 = program.console.WhereY();
  for (;;) {
    const std::string text = ReadFreshField(program, x0, y0);
    WipeBelowField(program.console, x0, y0, text.size());
    if (auto value = parse(text)) return *value;
  }
}

}  // namespace

uint8_t ReadKeyWithHotKeys(Program& program) {
  for (;;) {
    const uint8_t key = program.console.ReadKey();
    if (key != 0) return key;
    const uint8_t scan = program.console.ReadKey();
    if (scan == scan::kF1) {
      ShowHelp(program, HelpTopicScope::Shown(program));
    } else if (scan == scan::kF2) {
      RunCalculator(program);
    }
  }
}

uint8_t ReadUpperKey(Program& program) { return UpperCaseKey(ReadKeyWithHotKeys(program)); }

std::string ReadFieldText(Program& program) {
  Console& console = program.console;
  const int x0 = console.WhereX();
  const int y0 = console.WhereY();
  std::string text;
  for (;;) {
    PlaceAfter(console, x0, y0, text.size());
    const uint8_t key = ReadKeyWithHotKeys(program);
    if (key == keycode::kEnter) break;
    if (key == keycode::kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (text.size() < kMaxFieldLength) {
      text += static_cast<char>(key);
    }
    console.GotoXY(x0, y0);
    console.WriteCp865(text);
    console.WriteChar(' ');
  }
  PlaceAfter(console, x0, y0, text.size());
  console.NewLine();
  return text;
}

double ReadReal(Program& program) {
  return ReadNumber(program, [](const std::string& text) { return ParseReal(CommaToPoint(text)); });
}

int32_t ReadInteger(Program& program) {
  return ReadNumber(program, [](const std::string& text) { return ParseInteger(text); });
}

uint8_t ReadByte(Program& program) {
  return ReadNumber(program, [](const std::string& text) { return ParseByte(text); });
}

}  // namespace zyrak
