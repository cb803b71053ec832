// What the Linux console can draw: the Unicode characters of its loaded font
// (GIO_UNIMAP). None of Debian's console fonts has braille or the quadrants,
// the Uni2 fonts lack the half blocks and the dark shade, and the 256-glyph
// default font lacks ø and Ø; a character the font lacks is drawn with the
// nearest one it has.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zyrak {

class ConsoleFontMap {
 public:
  explicit ConsoleFontMap(std::vector<char32_t> characters);

  bool Has(char32_t c) const;
  size_t size() const { return characters_.size(); }
  // `wanted` where the font has it; else the nearest it has (a lighter or
  // darker shade, the full block for a half, o for ø); else `wanted`, which
  // the console draws as its replacement glyph.
  char32_t Drawable(char32_t wanted) const;

 private:
  std::vector<char32_t> characters_;  // sorted
};

// The map of the font loaded on the console `fd`; nothing where `fd` is no
// Linux console.
std::optional<ConsoleFontMap> ReadConsoleFontMap(int fd);

}  // namespace zyrak
