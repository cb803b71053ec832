/*
 * Works out scan codes from a key's position in its keyboard row, with 0 for whatever has no code
 * here.
 */
#include "platform/pixels/pc_scan_codes.h"

#include <string_view>

namespace zyrak {

uint8_t PcLetterScanCode(char letter) {
  static constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr uint8_t kRowStarts[] = {16, 30, 44};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  // Codes run on along a row, so the index is added to the row's start: 'S' is at 1 in the second
  // row, giving 30 + 1 = 31.
  for (int row = 0; row < 3; ++row)
    if (const size_t at = kLetterRows[row].find(letter); at != std::string_view::npos)
      return static_cast<uint8_t>(kRowStarts[row] + at);
  return 0;
}

uint8_t PcDigitScanCode(char digit) {
  if (digit == '0') return pcscan::kZero;
  if (digit >= '1' && digit <= '9') return static_cast<uint8_t>(2 + (digit - '1'));
  return 0;
}

uint8_t PcFunctionScanCode(int n) { return n >= 1 && n <= 10 ? static_cast<uint8_t>(scan::kF1 + n - 1) : 0; }

}  // namespace zyrak
