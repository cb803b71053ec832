/*
 * Decodes, counts, cuts and prints UTF-8. DecodeUtf8Char checks strictly, and VisibleText steps
 * through text by the length it returns, which is at least 1 even for bad bytes. Utf8Length and
 * Utf8Prefix check nothing: they count the bytes that are not continuations.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>

namespace zyrak {
namespace {

bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xc0) == 0x80; }

}  // namespace

// `bytes` must not be empty: the first byte is read unchecked.
Utf8Char DecodeUtf8Char(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  if (lead < 0x80) return {lead, 1, Utf8Status::kOk};
  size_t length = 0;
  char32_t ch = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, ch = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, ch = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, ch = lead & 0x07;
  } else {
    return {0, 1, Utf8Status::kInvalid};
  }
  for (size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {0, i, Utf8Status::kIncomplete};
    // The offending byte is left out of the length, so it is decoded afresh: e2 41 gives one
    // invalid byte, then "A".
    if (!IsContinuation(bytes[i])) return {0, i, Utf8Status::kInvalid};
    ch = (ch << 6) | (static_cast<uint8_t>(bytes[i]) & 0x3f);
  }
  // Indexed by length, this refuses overlong forms: e0 80 80 decodes to 0, below 0x800.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[length] || ch > 0x10ffff || (ch >= 0xd800 && ch <= 0xdfff))
    return {0, length, Utf8Status::kInvalid};
  return {ch, length, Utf8Status::kOk};
}

size_t Utf8Length(std::string_view utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuation(c); }));
}

std::string_view Utf8Prefix(std::string_view utf8, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Cuts where character count + 1 starts, so the last one kept stays whole.
    if (!IsContinuation(utf8[i]) && seen++ == count) return utf8.substr(0, i);
  }
  return utf8;
}

std::string VisibleText(std::string_view text, size_t count) {
  constexpr char kHex[] = "0123456789abcdef";
  const auto hex = [&](std::string& out, uint8_t byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  };
  std::string out;
  size_t i = 0;
  for (size_t shown = 0; i < text.size() && shown < count; ++shown) {
    const Utf8Char c = DecodeUtf8Char(text.substr(i));
    if (c.status != Utf8Status::kOk) {
      for (size_t k = 0; k < c.length; ++k) hex(out, static_cast<uint8_t>(text[i + k]));
    } else if (c.ch == 0) {
      out += "\\0";
    } else if (c.ch < 0x20 || c.ch == 0x7f) {
      out += '^';
      // Caret notation: 0x1b becomes "^[" and 0x7f "^?".
      out += static_cast<char>(c.ch ^ 0x40);
    } else if (c.ch >= 0x80 && c.ch <= 0x9f) {
      // Shows the code point, not its two bytes: c2 9b becomes "\x9b".
      hex(out, static_cast<uint8_t>(c.ch));
    } else {
      out.append(text.substr(i, c.length));
    }
    i += c.length;
  }
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace zyrak
