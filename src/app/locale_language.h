// The language of what the program says before the run chooses one (its
// refusals at the start): Danish under a Danish locale, else English.
#pragma once

#include "shell/program.h"

namespace zyrak {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as in setlocale: "da", "da_DK.UTF-8" and the like are Danish.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same for this process's environment.
Language LanguageOfEnvironment();

}  // namespace zyrak
