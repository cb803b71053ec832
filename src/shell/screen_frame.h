// The frame every calculator pass starts with.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/console.h"

namespace zyrak {

// Shows the cursor, clears the screen in Blue, draws the heading (TitleBox)
// and centres the intro lines in Yellow from row 4 on, up to the first empty
// one. The cursor ends at column 1 below the last row written: (1,5) without
// intro lines. Returns how many intro lines were written.
int CalculatorFrame(Console& console, std::string_view title,
                    std::initializer_list<std::string_view> intro = {});

}  // namespace zyrak
