// UTF-8: decoding one character, counting and cutting by characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zyrak {

enum class Utf8Status {
  kOk,
  kIncomplete,  // a sound start that the text ends before its last byte
  kInvalid,     // a broken, overlong or out-of-range sequence
};

struct Utf8Char {
  char32_t ch = 0;    // when kOk
  size_t length = 0;  // bytes taken: the whole character, what there is of
                      // it (kIncomplete), or up to the byte that broke it
  Utf8Status status = Utf8Status::kOk;
};

// The character at the start of `bytes`, which must not be empty. A byte
// that cannot start a character is one invalid byte.
Utf8Char DecodeUtf8Char(std::string_view bytes);

// Characters in UTF-8 text (the bytes that are not continuation bytes).
size_t Utf8Length(std::string_view utf8);

// The first `count` characters of UTF-8 text (all of it when shorter).
std::string_view Utf8Prefix(std::string_view utf8, size_t count);

// Text from elsewhere made safe to show on a terminal, as `cat -v` and
// `less` do: control characters as ^X (^[ for Esc, ^? for Del), NUL as \0,
// the C1 controls and the bytes that are not UTF-8 as \xNN. Cut after
// `count` characters of the text, with "..." then.
std::string VisibleText(std::string_view text, size_t count = SIZE_MAX);

}  // namespace zyrak
