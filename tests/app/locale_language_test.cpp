// The language of the start-up refusals from the locale's variables.
#include "app/locale_language.h"

#include <gtest/gtest.h>

namespace zyrak {
namespace {

// Calls LanguageOfLocale with fixed values instead of changing the environment, so the result
// doesn't depend on the machine's own locale.
TEST(LocaleLanguage, TheFirstSetVariableDecides) {
  // In the fourth row "C" comes first and gives English despite two Danish values after it. "dan"
  // gives English too: beginning with "da" is not enough.
  const struct {
    const char *lcAll, *lcMessages, *lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "da_DK.UTF-8", Language::Danish},
      {nullptr, "da", "en_GB.UTF-8", Language::Danish},
      {"C", "da_DK.UTF-8", "da_DK.UTF-8", Language::English},
      {"", "", "da_DK@euro", Language::Danish},
      {nullptr, nullptr, "dan", Language::English},
      {nullptr, nullptr, "de_DE.UTF-8", Language::English},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace zyrak
