/*
 * Pops up a one-line calculator over the current screen. The editor returns a text, which is
 * evaluated; an error goes to the message row and the same text is edited again, while a result is
 * shown until a key is pressed and then ends the calculator. The last expression that evaluated
 * without error stays in the program's state, so it can be recalled the next time the window
 * opens.
 */
#include "input/calculator.h"

#include <string>
#include <string_view>

#include "input/calculator_state.h"
#include "input/expression.h"
#include "input/number_parse.h"
#include "platform/cp865.h"
#include "shell/number_format.h"
#include "shell/saved_screen.h"
#include "shell/window.h"

namespace zyrak {
namespace {

struct CalculatorTexts {
  std::string_view title, description, example, recallHint, resultLabel;
  int resultColumn;
  std::string_view errorPrefix;
  std::string_view errors[5];  // by ExpressionErrorKind, 1..5
};

constexpr CalculatorTexts kCalculatorTexts[2] = {
    {.title = " Simple Calculator ",
     .description = "Calculates arithmetic expressions using the operators +, -, *, /",
     .example = "Input example: 112+6*9-90210/42",
     .recallHint = "Press up arrow to get last calculation",
     .resultLabel = "Result: ",
     .resultColumn = 31,
     .errorPrefix = "Error: ",
     .errors = {"Number expected", "Operator expected", "Not a number", "Division by zero", "Overflow"}},
    {.title = " Simpel Regnemaskine ",
     .description = "Udregner aritmetiske udtryk indeholdende operatorerne +, -, *, /",
     .example = "Eksempel på inddata: 112+6*9-90210/42",
     .recallHint = "Tryk pil op for at få sidste udregning",
     .resultLabel = "Resultat: ",
     .resultColumn = 30,
     .errorPrefix = "Fejl: ",
     .errors = {"Tal forventet", "Operator forventet", "Ikke et tal", "Division med nul", "Overløb"}},
};

constexpr int kEditColumn = 7, kEditRow = 13, kEditWidth = 67;
constexpr int kMessageRow = 14;

// Blanks the message row inside the window, in the current text colour.
void ClearMessageRow(Console& console) {
  // The 51 blanks cover columns 10 to 60, enough to remove the recall hint, which takes columns 21
  // to 58. The background is left Red for the text that follows.
  console.TextBackground(Red);
  console.GotoXY(10, kMessageRow);
  for (int i = 0; i < 51; ++i) console.WriteChar(' ');
}

// A one-line editor. Returns true when Enter is pressed on a non-empty text,
// false for Esc or Enter on an empty text; `text` and `cursor` are updated in
// place. The keys come straight from the console: F1 and F2 do nothing here.
bool EditExpression(Console& console, int column, int row, int width, int background, int colour,
                    std::string& text, size_t& cursor, const std::string& lastExpression,
                    bool (*allowed)(uint8_t)) {
  // One cell stays free for the cursor after the last character: with 66 characters from column 7
  // it stands in column 73, the last of the field.
  const size_t maxLength = static_cast<size_t>(width - 1);
  auto paintField = [&] {
    console.TextBackground(background);
    console.GotoXY(column, row);
    for (int i = 0; i < width; ++i) console.WriteChar(' ');
  };
  // Also sets the field's background again, which an error message has left Red.
  paintField();
  console.ShowCursor();
  for (;;) {
    console.TextColor(colour);
    console.GotoXY(column + static_cast<int>(text.size()), row);
    // One blank is enough, because Backspace and Del shorten the text by a single character per
    // pass.
    console.WriteChar(' ');  // wipes a character just removed
    console.GotoXY(column, row);
    console.WriteCp865(text);
    console.GotoXY(column + static_cast<int>(cursor), row);

    const uint8_t key = console.ReadKey();
    // A zero byte announces a special key, whose scan code is the next byte; it must be read here
    // or it would be taken for a typed character.
    if (key == 0) {
      switch (console.ReadKey()) {
        case scan::kUp:
          // With nothing stored yet, this empties the field.
          text = lastExpression;
          cursor = text.size();
          paintField();  // the recalled text may be shorter than the one shown
          break;
        case scan::kRight:
          if (cursor < text.size()) ++cursor;
          break;
        case scan::kLeft:
          if (cursor > 0) --cursor;
          break;
        case scan::kDel:
          if (cursor < text.size()) text.erase(cursor, 1);
          break;
        default:
          break;
      }
    } else if (key == keycode::kEnter) {
      return !text.empty();
    } else if (key == keycode::kEsc) {
      return false;
    } else if (key == keycode::kBackspace) {
      if (cursor > 0) text.erase(--cursor, 1);
    } else if (allowed(key) && text.size() < maxLength) {
      // Inserts at the cursor and moves past it: 5 typed into 12 with the cursor at 1 gives 152
      // and cursor 2.
      text.insert(cursor++, 1, static_cast<char>(key));
    }
  }
}

void ReportError(Console& console, const CalculatorTexts& t, ExpressionErrorKind kind) {
  // Converted before it is measured, so size() counts one byte per screen character; in UTF-8 the
  // ø of Overløb would count as two.
  const std::string message =
      Utf8ToCp865(std::string(t.errorPrefix) + std::string(t.errors[static_cast<int>(kind) - 1]));
  console.TextColor(LightGray);
  ClearMessageRow(console);
  // Centres within 70 columns from column 5: the 24 characters of "Error: Operator expected" start
  // in column 28.
  console.GotoXY(5 + (70 - static_cast<int>(message.size())) / 2, kMessageRow);
  console.WriteCp865(message);
}

void ShowResult(Console& console, const CalculatorTexts& t, double value) {
  ClearMessageRow(console);
  console.GotoXY(t.resultColumn, kMessageRow);
  console.TextColor(LightGray);
  console.Write(t.resultLabel);
  console.TextColor(LightGreen);
  console.Write(FormatFixed(value, 10, 5));
}

}  // namespace

void RunCalculator(Program& program) {
  Console& console = program.console;
  CalculatorState& state = program.State<CalculatorState>();
  const CalculatorTexts& t = TextsFor(program, kCalculatorTexts);

  PopupWindow window(console);
  window.SetWindowBounds(5, 9, 75, 15);
  window.SetFrameColours(White, Red);
  window.SetTitleColours(Blue, Red);
  window.SetWindowTitle(t.title);
  // Taken after the bounds are set and before the frame is drawn, so that it holds the text the
  // window is about to cover.
  SavedScreen saved(console, window.bounds());
  window.DrawWindowFrame();
  window.DrawWindowTitle();

  console.TextColor(Yellow);
  console.TextBackground(Red);
  console.GotoXY(9, 10);
  console.Write(t.description);
  console.GotoXY(9, 11);
  console.Write(t.example);
  // The hint shares row 14 with errors and results, and the first of these wipes it.
  if (!state.lastExpression.empty()) {
    console.GotoXY(21, 14);
    console.Write(t.recallHint);
  }

  std::string expression;
  size_t cursor = 0;
  while (EditExpression(console, kEditColumn, kEditRow, kEditWidth, Cyan, LightGreen, expression, cursor,
                        state.lastExpression, IsExpressionCharacter)) {
    // The converted text replaces the typed one, so the error position, the field and the stored
    // expression all refer to the same string.
    expression = CommaToPoint(expression);
    const ExpressionResult result = EvaluateExpression(expression);
    if (result.error) {
      ReportError(console, t, result.error->kind);
      // The next edit opens with the text intact and the cursor at the reported position.
      cursor = static_cast<size_t>(result.error->position);
      continue;
    }
    ShowResult(console, t, result.value);
    // Reached only without an error, so a faulty expression is never recalled.
    state.lastExpression = expression;
    console.HideCursor();
    console.ReadKeyWhole();
    console.ShowCursor();
    break;
  }

  // Both ways out of the loop, leaving the editor and finishing a calculation, come through here.
  saved.Restore();
}

}  // namespace zyrak
