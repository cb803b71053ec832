// Key reading on calculator screens, with F1 (help for the topic of the
// innermost HelpTopicScope, input/help_topics.h) and F2 (the simple calculator)
// served on the spot; and the validated number fields.
#pragma once

#include <cstdint>
#include <string>

#include "shell/program.h"

namespace zyrak {

// The next ordinary key (never 0). F1 and F2 open help and the calculator,
// which put the screen back; every other extended key is dropped.
uint8_t ReadKeyWithHotKeys(Program& program);

// A typed key as the letter questions compare it: a..z become A..Z, every
// other code stays.
constexpr uint8_t UpperCaseKey(uint8_t key) {
  return key >= 'a' && key <= 'z' ? static_cast<uint8_t>(key - 'a' + 'A') : key;
}

// ReadKeyWithHotKeys, upper-cased.
uint8_t ReadUpperKey(Program& program);

// Reads a text at the cursor (the field origin) until Enter; ends with the
// cursor at column 1 of the row below the field. Code page 865 bytes.
std::string ReadFieldText(Program& program);

// Each starts at the cursor and returns only with a valid value: a refused
// text is wiped and read again.
double ReadReal(Program& program);
int32_t ReadInteger(Program& program);
uint8_t ReadByte(Program& program);

}  // namespace zyrak
