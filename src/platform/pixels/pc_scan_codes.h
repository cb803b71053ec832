// The PC keyboard's scan codes, by which the key states count keys, of the
// keys the window and the page name by what they are; each back-end maps its
// own names of the other keys to the constants here and in backend.h.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace zyrak {

namespace pcscan {
inline constexpr uint8_t kEsc = 1, kZero = 11, kMinus = 12, kEquals = 13, kBackspace = 14, kTab = 15,
                         kLeftBracket = 26, kRightBracket = 27, kEnter = 28, kCtrl = 29, kSemicolon = 39,
                         kQuote = 40, kBackquote = 41, kLeftShift = 42, kBackslash = 43, kComma = 51,
                         kPeriod = 52, kSlash = 53, kRightShift = 54, kAlt = 56, kSpace = 57, kCapsLock = 58;
}  // namespace pcscan

// A letter's scan code ('A'-'Z' or 'a'-'z'): the letters by rows from Q
// (16), A (30) and Z (44). 0 for anything else.
uint8_t PcLetterScanCode(char letter);

// A digit's scan code ('1'-'9' from 2, '0' 11); 0 for anything else.
uint8_t PcDigitScanCode(char digit);

// F1-F10 (n 1-10); 0 for the others.
uint8_t PcFunctionScanCode(int n);

}  // namespace zyrak
