/*
 * Compares the exact bytes a ScreenPainter sends for a TextScreen with what a terminal should
 * receive. The tests build a screen, pass it through Paint, then either match whole escape
 * sequences or strip them with TextOf and look at the text alone. A painter remembers the screen
 * it last drew, so the order of Paint calls matters: the first gives a full drawing and later ones
 * only the differences. The last groups cover the look without colour and the notice for a
 * terminal under 80 x 25.
 */
#include "platform/terminal/screen_painter.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/cp865.h"
#include "screen_test.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

// The cursor is hidden so that a test sees no cursor bytes unless it asks for them.
TextScreen Filled(uint8_t ch, uint8_t attr) {
  TextScreen screen;
  screen.cells.fill(Cell{ch, attr});
  screen.cursorVisible = false;
  return screen;
}

// Each call starts from an empty string, so the result holds the bytes of this one step and not
// those of earlier paints.
std::string Paint(ScreenPainter& painter, const TextScreen& screen) {
  std::string out;
  painter.Paint(screen, out);
  return out;
}

// Output with the escape sequences taken out.
std::string TextOf(std::string_view out) {
  std::string text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '\x1b') {
      text += out[i];
      continue;
    }
    // '[' itself lies in the range of final bytes, 0x40 to 0x7e, so the scan must step onto it
    // first and test only the bytes after it. In "\x1b[3;11Hx" the loop stops at the second '1',
    // the next step lands on 'H', and the for loop goes on to 'x'.
    ++i;  // '['
    while (i + 1 < out.size() && !(out[i + 1] >= 0x40 && out[i + 1] <= 0x7e)) ++i;
    ++i;
  }
  return text;
}

size_t Count(std::string_view haystack, std::string_view needle) {
  size_t n = 0;
  for (size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, at + 1))
    ++n;
  return n;
}

// The main menu's marker is a black cell beside the entry: moving it one
// entry changes two cells.
TEST(ScreenPainter, MovingTheMenuMarkerSendsFewBytes) {
  test::ScreenTest t([](Program& p) {
    MenuList list;
    for (int i = 0; i < 13; ++i) list.items[i] = "Entry number " + std::to_string(i + 1);
    list.title = "Zyrak V4.1";
    list.subtitle = "main menu";
    list.helpLine = "Choose one of the functions above using cursor keys";
    p.console.HideCursor();
    p.console.TextBackground(Blue);
    p.console.ClrScr();
    int selection = 1;
    RunMenu(p.console, kFullWidthMenuBox, 13, selection, list);
  });
  // Kept as a copy, since the key press below changes what the back-end shows.
  const TextScreen before = t.backend().shown();
  t.keys("<down>");
  const TextScreen after = t.backend().shown();
  int changed = 0;
  for (size_t i = 0; i < before.cells.size(); ++i) changed += before.cells[i] != after.cells[i];
  ASSERT_EQ(changed, 2);

  for (ColourDepth depth : {ColourDepth::kAnsi16, ColourDepth::kIndexed256, ColourDepth::kTrueColour}) {
    ScreenPainter painter(depth);
    painter.SetOrigin(10, 2);
    const std::string whole = Paint(painter, before);
    const std::string move = Paint(painter, after);
    std::cout << "depth " << static_cast<int>(depth) << ": whole screen " << whole.size()
              << " bytes, marker move " << move.size() << " bytes\n";
    // Well below a full redraw, yet with room for the longer colour sequences of true colour. The
    // sizes printed above are for information only.
    EXPECT_LT(move.size(), 200u);
    EXPECT_EQ(TextOf(move), "  ");
  }
}

TEST(ScreenPainter, SendsNothingWhenNothingChanged) {
  ScreenPainter painter(ColourDepth::kTrueColour);
  TextScreen screen = Filled('x', 0x1e);
  screen.cursorVisible = true;
  Paint(painter, screen);
  EXPECT_EQ(Paint(painter, screen), "");
}

TEST(ScreenPainter, EveryCodeIsDrawnAsItsGlyph) {
  TextScreen screen = Filled(' ', 0x07);
  // The first 256 cells carry one code each; the rest stay blanks, which must be sent as well for
  // the text to match.
  for (int code = 0; code < 256; ++code) screen.cells[code].ch = static_cast<uint8_t>(code);
  ScreenPainter painter(ColourDepth::kAnsi16);
  const std::string out = Paint(painter, screen);

  std::string expected;
  for (const Cell& cell : screen.cells) AppendUtf8(expected, Cp865ToUnicode(cell.ch));
  const std::string text = TextOf(out);
  EXPECT_EQ(text, expected);
  // A raw control byte would make the terminal act instead of draw. Testing single bytes is
  // enough, because the bytes of a multi-byte UTF-8 character are all 0x80 or above.
  for (char c : text) EXPECT_FALSE(static_cast<uint8_t>(c) < 0x20 || c == 0x7f) << "control " << int(c);
}

TEST(ScreenPainter, ColoursAtEachDepth) {
  struct Case {
    ColourDepth depth;
    uint8_t attr;
    std::string_view sgr;
  };
  // The low four bits of an attribute are the foreground, the next three the background and the
  // top bit blinking: 0x8c is colour 12 on colour 0, blinking.
  constexpr Case kCases[] = {
      {ColourDepth::kTrueColour, 0x3e, "\x1b[38;2;255;255;85;48;2;0;170;170m"},  // Yellow on Cyan
      {ColourDepth::kIndexed256, 0x3e, "\x1b[38;5;227;48;5;37m"},
      {ColourDepth::kAnsi16, 0x3e, "\x1b[93;46m"},
      {ColourDepth::kAnsi16, 0x41, "\x1b[34;41m"},    // Blue on Red: the ANSI order differs
      {ColourDepth::kAnsi16, 0x8c, "\x1b[91;40;5m"},  // blinking LightRed on Black
      {ColourDepth::kTrueColour, 0x86, "\x1b[38;2;170;85;0;48;2;0;0;0;5m"},  // Brown, not dark yellow
  };
  for (const Case& c : kCases) {
    ScreenPainter painter(c.depth);
    const std::string out = Paint(painter, Filled('x', c.attr));
    // All cells share one attribute, so its sequence must come once and not be repeated for each
    // cell.
    EXPECT_EQ(Count(out, c.sgr), 1u) << "attr " << int(c.attr) << " in " << testing::PrintToString(out);
  }
}

TEST(ScreenPainter, PaletteAtLowerDepths) {
  // ANSI swaps the red and blue bits: colour 1 is 34 and colour 4 is 31. Colours 8 to 15 add 60,
  // so 9 gives 94.
  constexpr int kAnsi[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  // Mostly entries of the 6 x 6 x 6 colour cube, 16 + 36r + 6g + b: Yellow is 16 + 180 + 30 + 1 =
  // 227. The two greys, 248 and 240, come from the grey ramp.
  constexpr int k256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int colour = 0; colour < 16; ++colour) {
    std::string ansi, indexed;
    AppendForeground(ansi, ColourDepth::kAnsi16, colour);
    AppendForeground(indexed, ColourDepth::kIndexed256, colour);
    EXPECT_EQ(ansi, std::to_string(kAnsi[colour])) << colour;
    EXPECT_EQ(indexed, "38;5;" + std::to_string(k256[colour])) << colour;
  }
}

TEST(ScreenPainter, ChangesColoursOnlyWhereTheAttributeChanges) {
  ScreenPainter painter(ColourDepth::kIndexed256);
  TextScreen screen = Filled(' ', 0x17);
  Paint(painter, screen);
  // The first paint left 0x17 in force, so these forty cells need no colour sequence.
  for (int c = 1; c <= 40; ++c) screen.at(c, 3) = {'a', 0x17};
  for (int c = 41; c <= 80; ++c) screen.at(c, 3) = {'b', 0x1e};
  const std::string out = Paint(painter, screen);
  EXPECT_EQ(Count(out, "m"), 1u) << testing::PrintToString(out);  // only the Yellow half needs one
  EXPECT_EQ(Count(out, "\x1b[38;5;227m"), 1u);
  EXPECT_EQ(Count(out, "H"), 2u);  // one move to the row, then plain text, then back to the cursor
}

TEST(ScreenPainter, PlacesCellsAndCursorInTheCentredScreen) {
  ScreenPainter painter(ColourDepth::kAnsi16);
  painter.SetOrigin(10, 2);
  TextScreen screen = Filled(' ', 0x07);
  const std::string whole = Paint(painter, screen);
  EXPECT_EQ(whole.substr(0, 8), "\x1b[0m\x1b[2J");
  // The origin counts cells from 0 and the terminal from 1, so cell (1,1) lands in row 2 + 1,
  // column 10 + 1.
  EXPECT_NE(whole.find("\x1b[3;11H"), std::string::npos);

  // After 'y' the cursor stands at column 9, so 'z' at 70 is 61 columns to the right. Rewriting
  // two blanks takes two bytes, fewer than any cursor sequence.
  screen.at(5, 5).ch = 'x';
  screen.at(8, 5).ch = 'y';   // near: the two cells between are written again
  screen.at(70, 5).ch = 'z';  // far: the cursor moves right
  // The cursor, hidden, goes back to its place (1,1).
  EXPECT_EQ(Paint(painter, screen), "\x1b[7;15Hx  y\x1b[61Cz\x1b[3;11H");

  screen.cursorVisible = true;
  screen.cursorColumn = 20;
  screen.cursorRow = 25;
  // No cell differs, so only the move, to row 25 + 2 and column 20 + 10, and the switch to visible
  // are sent.
  EXPECT_EQ(Paint(painter, screen), "\x1b[27;30H\x1b[?25h");
  screen.cursorVisible = false;
  EXPECT_EQ(Paint(painter, screen), "\x1b[?25l");

  painter.SetOrigin(0, 0);  // a resize draws everything again
  EXPECT_EQ(Paint(painter, screen).substr(0, 8), "\x1b[0m\x1b[2J");
}

TEST(ScreenPainter, NoticeSaysTheSizeNeeded) {
  const std::string notice = TooSmallNotice(78, 24);
  EXPECT_NE(notice.find("80 x 25"), std::string::npos);
  EXPECT_NE(notice.find("78 x 24"), std::string::npos);
  EXPECT_NE(notice.find("\x1b[?25l"), std::string::npos);

  // In a tiny terminal each line is cut to fit and only the rows that exist are used.
  const std::string tiny = TextOf(TooSmallNotice(10, 2));
  // Ten columns of each of the first two lines; they run together because TextOf drops the moves
  // between them.
  EXPECT_EQ(tiny, "The terminTerminalen");
}

// Without colour: what each colour pair of the screens looks like.
TEST(ScreenPainterWithoutColour, LookOfTheScreensColours) {
  struct Case {
    std::string_view where;
    int foreground, background;
    bool bold, reverse;
  };
  // Bright foregrounds turn bold and light backgrounds turn reverse, but LightRed goes against its
  // surroundings: reversed on Blue, not reversed on Cyan. Black on Black stays plain, so the
  // marker shows as a gap in the reversed menu box.
  const Case kCases[] = {
      {"prompt", LightGray, Blue, false, false},
      {"number field, result", LightGreen, Blue, true, false},
      {"heading", White, Blue, true, false},
      {"message row", LightRed, Blue, true, true},
      {"menu box", Blue, Cyan, false, true},
      {"menu title", White, Cyan, true, true},
      {"menu marker", Black, Black, false, false},
      {"after-result prompt", Yellow, Cyan, true, true},
      {"help text", Black, LightGray, false, true},
      {"calculator window", White, Red, true, false},
      {"message on a light box", LightRed, Cyan, true, false},
      {"picture's own text", Yellow, Black, true, false},
  };
  for (const Case& c : kCases) {
    const MonochromeLook look = MonochromeLookOf(static_cast<uint8_t>(c.background << 4 | c.foreground));
    EXPECT_EQ(look.bold, c.bold) << c.where;
    EXPECT_EQ(look.reverse, c.reverse) << c.where;
  }
}

// Every SGR parameter in `out`.
std::vector<std::string> SgrParameters(std::string_view out) {
  std::vector<std::string> parameters;
  for (size_t at = out.find("\x1b["); at != std::string_view::npos; at = out.find("\x1b[", at + 1)) {
    size_t end = at + 2;
    while (end < out.size() && ((out[end] >= '0' && out[end] <= '9') || out[end] == ';')) ++end;
    // Moves, clears and mode switches end in another byte, or stop the scan at '?', and are passed
    // over.
    if (end >= out.size() || out[end] != 'm') continue;
    std::string_view list = out.substr(at + 2, end - at - 2);
    for (;;) {
      const size_t semicolon = list.find(';');
      // With no semicolon left the length is npos, which takes the rest, so the last parameter is
      // kept too: "0;1;7" gives three.
      parameters.emplace_back(list.substr(0, semicolon));
      if (semicolon == std::string_view::npos) break;
      list.remove_prefix(semicolon + 1);
    }
  }
  return parameters;
}

TEST(ScreenPainterWithoutColour, PaintsNoColourAndKeepsTheLooksApart) {
  TextScreen screen = Filled('x', Blue << 4 | LightGray);
  screen.at(1, 1) = {'a', Cyan << 4 | Blue};                                     // reverse
  screen.at(2, 1) = {' ', Black << 4 | Black};                                   // plain, the marker
  screen.at(3, 1) = {'b', Cyan << 4 | Blue};                                     // reverse again
  screen.at(1, 2) = {'c', Blue << 4 | LightGreen};                               // bold
  screen.at(2, 2) = {'d', static_cast<uint8_t>(kBlink | Blue << 4 | LightRed)};  // bold, reverse, blink
  for (ColourDepth depth : {ColourDepth::kAnsi16, ColourDepth::kTrueColour}) {
    // The second argument turns colour off, whatever the depth, so both depths must give the same
    // bytes.
    ScreenPainter painter(depth, true);
    const std::string out = Paint(painter, screen);
    for (const std::string& parameter : SgrParameters(out))
      EXPECT_TRUE(parameter == "0" || parameter == "1" || parameter == "5" || parameter == "7" ||
                  parameter == "25")
          << parameter;
    // Each change of look starts from a reset, so nothing of the previous cell's look carries
    // over, and the plain marker stands between two reversed cells.
    EXPECT_NE(out.find("\x1b[0;7ma\x1b[0m \x1b[0;7mb\x1b[0mx"), std::string::npos);
    EXPECT_NE(out.find("\x1b[0;1mc\x1b[0;1;7;5md\x1b[0mx"), std::string::npos);

    // A cell that changes only in colour keeps its look and sends nothing.
    TextScreen recoloured = screen;
    // Brown is not a bright colour, so on Blue it looks as plain as the LightGray it replaces.
    recoloured.at(5, 5).attr = Blue << 4 | Brown;
    EXPECT_EQ(Paint(painter, recoloured), "");
  }
}

// The notice says in both languages what to do.
TEST(TooSmallLines, SayWhatToDoInBothLanguages) {
  struct Case {
    int columns, rows;
    std::string_view english, danish;
  };
  // Only the dimension that falls short is named: 79 x 30 has rows to spare and asks for one
  // column. A shortage of one takes the singular in both languages.
  const Case kCases[] = {
      {80, 24, "Make the window 1 row taller, or start zyrak --window",
       "Gør vinduet 1 række højere, eller start zyrak --window"},
      {79, 30, "Make the window 1 column wider, or start zyrak --window",
       "Gør vinduet 1 kolonne bredere, eller start zyrak --window"},
      {70, 20, "Make the window 5 rows taller and 10 columns wider, or start zyrak --window",
       "Gør vinduet 5 rækker højere og 10 kolonner bredere, eller start zyrak --window"},
  };
  for (const Case& c : kCases) {
    const auto lines = TooSmallLines(c.columns, c.rows);
    EXPECT_EQ(lines[2], c.english) << c.columns << " x " << c.rows;
    EXPECT_EQ(lines[3], c.danish) << c.columns << " x " << c.rows;
    EXPECT_EQ(lines[4], "(now/nu: " + std::to_string(c.columns) + " x " + std::to_string(c.rows) + ")");
  }
}

}  // namespace
}  // namespace zyrak
