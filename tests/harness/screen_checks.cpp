/*
 * Builds key scripts, draws a test pattern and reads screens back as text, colours and cursor.
 * DrawPattern runs on the program's side and returns what it drew; ExpectPatternBack later
 * compares that record with the screen on the test's side. The other helpers only build strings or
 * read the screen through ScreenTest.
 */
#include "screen_checks.h"

#include <cctype>
#include <vector>

#include "shell/colours.h"

namespace zyrak::test {

std::string MenuItem(int k) {
  std::string keys;
  // Entry 3 gives "<down><down><enter>". The count starts from the first entry, so the script is
  // right only while that one is selected.
  for (int i = 1; i < k; ++i) keys += "<down>";
  return keys + "<enter>";
}

std::string LanguageChoice(Language language) {
  return language == Language::English ? "<down><enter>" : "<enter>";
}

std::string Blanks(int n) { return std::string(n, ' '); }

std::string Snapshot(const ScreenTest& t) {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text = t.row(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
  out += "colours:\n";
  constexpr char kHex[] = "0123456789ABCDEF";
  for (int row = 1; row <= kScreenRows; ++row) {
    out += std::to_string(row) + ":";
    for (int column = 1; column <= kScreenColumns;) {
      const int fg = t.fg(column, row), bg = t.bg(column, row);
      const bool blink = t.blink(column, row);
      int last = column;
      // A run grows while text colour, background and blink all stay the same, and stops at the
      // last column. The next run starts right after it, so the runs of a row cover its columns
      // without gaps. A row of one look gives a single run such as "1-80 F/4".
      while (last < kScreenColumns && t.fg(last + 1, row) == fg && t.bg(last + 1, row) == bg &&
             t.blink(last + 1, row) == blink)
        ++last;
      out += (column == 1 ? " " : ", ") + std::to_string(column) + "-" + std::to_string(last) + " " +
             kHex[fg] + "/" + kHex[bg] + (blink ? "*" : "");
      column = last + 1;
    }
    out += "\n";
  }
  return out;
}

std::string ShippedHelpFile() { return std::string(ZYRAK_BINARY_DIR) + "/ZYRAK.HLP"; }

Pattern DrawPattern(Console& console) {
  std::vector<Cell> cells;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      cells.push_back({static_cast<uint8_t>('a' + (row * 7 + column) % 26),
                       static_cast<uint8_t>(((row + column) % 16) | ((row % 8) << 4))});
  console.WriteCells({1, 1, kScreenColumns, kScreenRows}, cells);
  // Set after the cells are written, so that the attribute returned below is this one.
  console.TextColor(Yellow + kBlink);
  console.TextBackground(Green);
  console.GotoXY(42, 12);
  console.ShowCursor();
  return {console.Screen(), console.Attribute()};
}

void ExpectPatternBack(ScreenTest& t, const Pattern& pattern) {
  const TextScreen shown = t.backend().shown();
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (shown.at(column, row) != pattern.screen.at(column, row)) {
        ADD_FAILURE() << "cell (" << column << "," << row << ") is not put back; the screen:\n"
                      << t.screenText();
        // One lost cell is enough: going on could report the same screen once for each cell that
        // differs.
        return;
      }
  EXPECT_EQ(t.cursorColumn(), pattern.screen.cursorColumn);
  EXPECT_EQ(t.cursorRow(), pattern.screen.cursorRow);
  EXPECT_EQ(t.cursorVisible(), pattern.screen.cursorVisible);
  EXPECT_EQ(t.program().console.Attribute(), pattern.attribute);
}

testing::AssertionResult Centred(const ScreenTest& t, int row, std::string_view text, int colour,
                                 int background) {
  const int cells = Cells(text);
  // A text of 21 cells starts at 40 - 10 = 30 and one of 20 cells also at 30. Cells, not bytes,
  // are counted, so a Danish letter takes one.
  const int column = 40 - cells / 2;
  const std::string shown = t.text(column, row, cells);
  if (shown != text)
    return testing::AssertionFailure() << "row " << row << " has \"" << shown << "\" at column " << column
                                       << " where \"" << text << "\" belongs: \"" << t.row(row) << "\"";
  // Colours are read from the first cell of the text only; a change further along the row goes
  // unnoticed here.
  if (t.fg(column, row) != colour)
    return testing::AssertionFailure()
           << "\"" << text << "\" has text colour " << t.fg(column, row) << ", not " << colour;
  if (background >= 0 && t.bg(column, row) != background)
    return testing::AssertionFailure()
           << "\"" << text << "\" has background " << t.bg(column, row) << ", not " << background;
  return testing::AssertionSuccess();
}

std::string LanguageName(Language language) { return language == Language::English ? "English" : "Danish"; }

std::string TestName(std::string_view text) {
  std::string name;
  for (char c : text) {
    // The cast is needed because isalnum is undefined for negative values, which bytes of UTF-8
    // letters can be as plain char. "-2.5" becomes "m2p5".
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (c == '-')
      name += 'm';
    else if (c == '.' || c == ',')
      name += 'p';
    else
      name += '_';
  }
  return name.empty() ? "_" : name;
}

}  // namespace zyrak::test
