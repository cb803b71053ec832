// What the program says on standard error when it cannot start, in the
// locale's language (app/locale_language.h).
#pragma once

#include <string>
#include <string_view>

#include "app/locale_language.h"
#include "platform/window_module.h"

namespace zyrak {

// "zyrak: cannot start: " and the reason, the reason in the language where
// it is one the program knows (the terminal's and the window's own).
std::string CannotStart(Language language, std::string_view reason);

// Why the window did not open, as one line for standard error: the package
// to install when the module or SDL2 is missing. `asked`: --window was
// given (else the program goes on in the terminal).
std::string WindowRefusal(Language language, const WindowOutcome& outcome, bool asked);

}  // namespace zyrak
