#include "app/locale_language.h"

#include <gtest/gtest.h>

namespace zyrak {
namespace {

TEST(LocaleLanguage, TheFirstSetOfLcAllLcMessagesAndLangDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  const Case kCases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "da_DK.UTF-8", Language::Danish},
      {nullptr, nullptr, "da", Language::Danish},
      {nullptr, nullptr, "da@euro", Language::Danish},
      {nullptr, nullptr, "da.UTF-8", Language::Danish},
      {nullptr, nullptr, "de_DK.UTF-8", Language::English},  // the language, not the country
      {nullptr, nullptr, "dan", Language::English},
      {nullptr, nullptr, "C.UTF-8", Language::English},
      {"", "", "da_DK.UTF-8", Language::Danish},  // empty counts as unset
      {"C", nullptr, "da_DK.UTF-8", Language::English},
      {nullptr, "en_GB.UTF-8", "da_DK.UTF-8", Language::English},
      {nullptr, "da_DK.UTF-8", "en_GB.UTF-8", Language::Danish},
      {"da_DK.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", Language::Danish},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace zyrak
