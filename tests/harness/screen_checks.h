// Pieces that many screen tests share: keys that choose a menu entry, the help
// file the program ships with, a pattern to open windows over, a check for
// centred text and readable names for parameterised cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "screen_test.h"
#include "shell/program.h"

namespace zyrak::test {

// Keys that choose entry k (1-based) of a freshly drawn menu.
std::string MenuItem(int k);

// The key script that picks `language` in the start-up language menu.
std::string LanguageChoice(Language language);

// `n` blanks: an empty stretch of a row.
std::string Blanks(int n);

// ZYRAK.HLP as the build makes it from data/help/, beside the program.
std::string ShippedHelpFile();

// What DrawPattern left: the screen with its cursor, and the colours chosen.
struct Pattern {
  TextScreen screen;
  uint8_t attribute = 0;
};

// Fills the screen so that every cell differs from its neighbours in its
// character and colours, then shows the cursor at (42, 12) and chooses
// blinking yellow on green: a window opened over it that fails to put back a
// cell, the cursor or the colours shows in ExpectPatternBack.
Pattern DrawPattern(Console& console);

// The screen shows the pattern again: every cell, the cursor's place and
// visibility, and the program's colours.
void ExpectPatternBack(ScreenTest& t, const Pattern& pattern);

// `text` stands centred on `row` (from column 40 - cells / 2) in text colour
// `colour` and, unless it is negative, on `background`.
testing::AssertionResult Centred(const ScreenTest& t, int row, std::string_view text, int colour,
                                 int background = -1);

// "English" or "Danish".
std::string LanguageName(Language language);

// The screen as a readable snapshot, for checks whose point is a whole
// layout: the 25 rows of text (blanks at a row's end dropped), then a line
// "colours:", then each row's colour runs as "row: first-last fg/bg, ...",
// the colours as hex digits (0 Black, 1 Blue, 7 LightGray, A LightGreen,
// B LightCyan, E Yellow, F White), a blinking run marked "*".
std::string Snapshot(const ScreenTest& t);

// A test name made of `text`: letters and digits kept, a minus as "m", a
// decimal point or comma as "p", anything else as "_".
std::string TestName(std::string_view text);

}  // namespace zyrak::test
