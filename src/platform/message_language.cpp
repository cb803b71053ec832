/*
 * Reduces a locale name to its language part to choose between Danish and English messages.
 */
#include "platform/message_language.h"

#include <cstdlib>
#include <string_view>

namespace zyrak {

MessageLanguage MessageLanguageOf(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    const std::string_view name(value);
    // With no separator, npos keeps the whole name: "da" and "da_DK.UTF-8" match, "dan" does not.
    return name.substr(0, name.find_first_of("_.@")) == "da" ? kDanishMessages : kEnglishMessages;
  }
  return kEnglishMessages;
}

MessageLanguage EnvironmentMessageLanguage() {
  return MessageLanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace zyrak
