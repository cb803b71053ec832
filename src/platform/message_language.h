// The language of what the program says outside its screens (--help,
// --version, the refusals at start-up): Danish where the locale names Danish,
// English otherwise. The screens ask for their language themselves.
#pragma once

namespace zyrak {

// 0 for English, 1 for Danish: the index of a two-language text table.
enum MessageLanguage { kEnglishMessages = 0, kDanishMessages = 1 };

// As POSIX chooses a locale's messages: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides, and it names Danish when its
// language part (before '_', '.' or '@') is "da". Null stands for unset.
MessageLanguage MessageLanguageOf(const char* lcAll, const char* lcMessages, const char* lang);

// The same from the environment.
MessageLanguage EnvironmentMessageLanguage();

}  // namespace zyrak
