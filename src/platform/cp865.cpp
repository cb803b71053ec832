/*
 * Translates between code-page-865 bytes, Unicode characters and UTF-8 text. Two glyph tables
 * answer the way to Unicode by index, and a sorted table made from them answers the way back by
 * binary search. The string functions go character by character through these lookups.
 */
#include "platform/cp865.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"

namespace zyrak {
namespace {

constexpr std::array<char32_t, 32> kControlGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> kHighGlyphs = {
    // 128
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    // 144
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'ø', U'£', U'Ø', U'₧', U'ƒ',
    // 160
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'¤',
    // 176
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 192
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 208
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 224
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 240
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};

// Unicode -> code, sorted by Unicode, built once.
struct ReverseTable {
  // The 128 high codes, 31 control glyphs and the house at 127 take 160 of the 161 places. `size`
  // marks the end of the filled part, and sorting and searching must stop there.
  std::array<std::pair<char32_t, uint8_t>, 128 + 33> entries{};
  size_t size = 0;
  ReverseTable() {
    for (int i = 0; i < 128; ++i) entries[size++] = {kHighGlyphs[i], static_cast<uint8_t>(128 + i)};
    // Code 0 is left out because its blank is a plain space, which belongs to code 32.
    for (int i = 1; i < 32; ++i) entries[size++] = {kControlGlyphs[i], static_cast<uint8_t>(i)};
    entries[size++] = {U'\u2302', 127};
    std::sort(entries.begin(), entries.begin() + size);
  }
};

const ReverseTable& Reverse() {
  // Built on the first call; the language makes this initialisation happen once even with several
  // threads.
  static const ReverseTable table;
  return table;
}

}  // namespace

char32_t Cp865ToUnicode(uint8_t code) {
  if (code < 32) return kControlGlyphs[code];
  if (code == 127) return U'\u2302';
  if (code < 128) return code;
  return kHighGlyphs[code - 128];
}

int UnicodeToCp865(char32_t ch) {
  // Printable ASCII maps to itself. 127 is not included, since that code shows the house: U+007F
  // gives -1, and so do the characters below 32.
  if (ch >= 32 && ch < 127) return static_cast<int>(ch);
  if (ch == U'\u03B2') return 225;  // Greek beta looks like the sharp s at 225
  if (ch == U'\u03BC') return 230;  // Greek mu, same glyph as the micro sign
  const auto& table = Reverse();
  auto end = table.entries.begin() + table.size;
  // Pairs compare by character, then by code, so a code of 0 makes the search land on the entry
  // for `ch` whatever its code is.
  auto it = std::lower_bound(table.entries.begin(), end, std::pair<char32_t, uint8_t>{ch, 0});
  if (it != end && it->first == ch) return it->second;
  return -1;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20A7 becomes E2 82 A7.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Utf8ToCp865(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char decoded = DecodeUtf8Char(utf8.substr(i));
    // The loop relies on a length of at least 1 for malformed bytes too, or it would not move on.
    i += decoded.length;
    if (decoded.status != Utf8Status::kOk) {
      out += '?';
    } else if (decoded.ch < 32) {
      out += static_cast<char>(decoded.ch);  // control codes are the console's own business
    } else {
      const int code = UnicodeToCp865(decoded.ch);
      out += static_cast<char>(code < 0 ? '?' : code);
    }
  }
  return out;
}

// Not a full inverse of Utf8ToCp865: a line feed passes there as byte 10 but comes out here as the
// glyph U+25D9.
std::string Cp865ToUtf8(std::string_view cp865) {
  std::string out;
  // Two bytes a character is a first guess; box-drawing characters take three, and the string
  // grows as needed.
  out.reserve(cp865.size() * 2);
  for (char c : cp865) AppendUtf8(out, Cp865ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace zyrak
