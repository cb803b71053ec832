// Checks for the help window that screen tests share: a screen run with the
// help file the program ships with, and F1 opening a given topic over it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "screen_test.h"
#include "shell/program.h"

namespace zyrak::test {

// `body` with the built ZYRAK.HLP as the program's help file.
std::function<void(Program&)> WithShippedHelp(std::function<void(Program&)> body);

// F1 where the program waits opens the help window whose top row (the one
// that starts with its corner in column 4) carries `title` (UTF-8) between
// two blanks on each side. Esc then puts back every cell and the cursor's
// place.
testing::AssertionResult F1ShowsHelp(ScreenTest& t, std::string_view title);

}  // namespace zyrak::test
