// Code page 865 (Nordic) to and from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyrak {

// The glyph a code-page-865 byte shows, including the symbols of codes 0-31.
char32_t Cp865ToUnicode(uint8_t code);

// The code-page-865 byte for a Unicode character, or -1 when it has none.
int UnicodeToCp865(char32_t ch);

// Decodes UTF-8 text into code-page-865 bytes; characters without a code
// become '?'.
std::string Utf8ToCp865(std::string_view utf8);

// Appends the UTF-8 form of `ch` to `out`.
void AppendUtf8(std::string& out, char32_t ch);

// Encodes code-page-865 bytes as UTF-8 (each byte as its glyph).
std::string Cp865ToUtf8(std::string_view cp865);

}  // namespace zyrak
