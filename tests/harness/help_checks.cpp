/*
 * Both checks work on the program under test from outside. One wraps a body so that the help path
 * is set before it runs. The other copies the shown screen before F1, looks for the title while
 * the window is open, presses Esc and compares the new screen with the copy. When the title is
 * wrong it returns before Esc, so the program is left as F1 left it.
 */
#include "help_checks.h"

#include "input/help_file.h"
#include "screen_checks.h"

namespace zyrak::test {

std::function<void(Program&)> WithShippedHelp(std::function<void(Program&)> body) {
  return [body = std::move(body)](Program& p) {
    p.State<HelpState>().path = ShippedHelpFile();
    body(p);
  };
}

namespace {

std::string HelpWindowTop(const ScreenTest& t) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (t.text(4, row, 1) == "╔") return t.row(row);
  return "";
}

}  // namespace

testing::AssertionResult F1ShowsHelp(ScreenTest& t, std::string_view title) {
  const TextScreen before = t.backend().shown();
  t.keys("<f1>");
  const std::string top = HelpWindowTop(t);
  if (top.find("  " + std::string(title) + "  ") == std::string::npos)
    return testing::AssertionFailure()
           << "no \"" << title << "\" atop the help window: \"" << top << "\"; the screen:\n"
           << t.screenText();
  t.keys("<esc>");
  const TextScreen after = t.backend().shown();
  if (!(after.cells == before.cells))
    return testing::AssertionFailure() << "the screen is not put back after the help window:\n"
                                       << t.screenText();
  if (after.cursorColumn != before.cursorColumn || after.cursorRow != before.cursorRow)
    return testing::AssertionFailure()
           << "the cursor is at (" << after.cursorColumn << "," << after.cursorRow
           << ") after the help window, not (" << before.cursorColumn << "," << before.cursorRow << ")";
  return testing::AssertionSuccess();
}

}  // namespace zyrak::test
