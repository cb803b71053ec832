/*
 * Finds the language of the early messages from the locale: LanguageOfEnvironment fetches the
 * variables and LanguageOfLocale decides on plain strings alone.
 */
#include "app/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace zyrak {

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    const std::string_view name = value;
    // The "da" must be the whole language code: "da_DK" is Danish, "dav_KE" is not.
    return name.starts_with("da") && (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@')
               ? Language::Danish
               : Language::English;
  }
  return Language::English;
}

Language LanguageOfEnvironment() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace zyrak
