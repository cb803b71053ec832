/*
 * Checks which message language follows from the values of LC_ALL, LC_MESSAGES and LANG, passed in
 * as arguments so that the test sets no environment variables.
 */
#include "platform/message_language.h"

#include <gtest/gtest.h>

namespace zyrak {
namespace {

// A deciding value that isn't Danish ends the search: LC_ALL "C" gives English though LANG is
// "da_DK.UTF-8".
TEST(MessageLanguage, TheFirstSetOfLcAllLcMessagesAndLangDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    MessageLanguage expected;
  };
  // Danish needs "da" as the whole language part, ending the string or followed by "_", "." or
  // "@"; hence "dan" gives English.
  const Case kCases[] = {
      {nullptr, nullptr, nullptr, kEnglishMessages},
      {nullptr, nullptr, "da_DK.UTF-8", kDanishMessages},
      {nullptr, nullptr, "da", kDanishMessages},
      {nullptr, nullptr, "da@euro", kDanishMessages},
      {nullptr, nullptr, "da.UTF-8", kDanishMessages},
      {nullptr, nullptr, "de_DK.UTF-8", kEnglishMessages},  // the language, not the country
      {nullptr, nullptr, "dan", kEnglishMessages},
      {nullptr, nullptr, "C.UTF-8", kEnglishMessages},
      {"", "", "da_DK.UTF-8", kDanishMessages},  // empty counts as unset
      {"C", nullptr, "da_DK.UTF-8", kEnglishMessages},
      {nullptr, "en_GB.UTF-8", "da_DK.UTF-8", kEnglishMessages},
      {nullptr, "da_DK.UTF-8", "en_GB.UTF-8", kDanishMessages},
      {"da_DK.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", kDanishMessages},
  };
  // Null prints as "-", since streaming a null char pointer is undefined behaviour.
  for (const Case& c : kCases)
    EXPECT_EQ(MessageLanguageOf(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace zyrak
