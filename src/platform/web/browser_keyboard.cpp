/*
 * Turns key events into typed console keys or, while the key states are on, into presses and
 * releases. Handle sends typed keys, found by what they type, through TypedKey into a queue, and
 * presses, found by where the key sits, through PcScanCode into held_. Which keys are down is
 * followed in both modes, so that StopKeyStates can mark those still held and Handle can ignore
 * them until their keyup.
 */
#include "platform/web/browser_keyboard.h"

#include <array>
#include <utility>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak {
namespace {

std::optional<Key> NamedKey(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kNamed[] = {
      {"Backspace", {keycode::kBackspace, 0}},
      {"Tab", {9, 0}},
      {"Enter", {keycode::kEnter, 0}},
      {"Escape", {keycode::kEsc, 0}},
      {"ArrowUp", {0, scan::kUp}},
      {"ArrowDown", {0, scan::kDown}},
      {"ArrowLeft", {0, scan::kLeft}},
      {"ArrowRight", {0, scan::kRight}},
      {"Home", {0, scan::kHome}},
      {"End", {0, scan::kEnd}},
      {"PageUp", {0, scan::kPgUp}},
      {"PageDown", {0, scan::kPgDn}},
      {"Insert", {0, scan::kIns}},
      {"Delete", {0, scan::kDel}},
  };
  for (const auto& [named, key] : kNamed)
    if (name == named) return key;
  // "F10" gives n = 10 and so kF1 + 9; "F11" gives nothing. A plain "F" is too short for this and
  // is left to be typed as a letter.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 10) return Key{0, static_cast<uint8_t>(scan::kF1 + n - 1)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> TypedKey(const BrowserKeyEvent& event) {
  if (!event.down || event.meta || (event.ctrl && !event.alt)) return std::nullopt;
  if (const auto named = NamedKey(event.key)) return named;
  // One character (AltGr comes as Ctrl and Alt on some systems).
  std::string_view text = event.key;
  const Utf8Char ch = DecodeUtf8Char(text);
  // A name such as "Shift" starts with a sound character but is longer than it, so it types
  // nothing.
  if (ch.status != Utf8Status::kOk || ch.length != text.size()) return std::nullopt;
  const int code = UnicodeToCp865(ch.ch);
  // Control codes are not taken as typed characters; Tab comes by its name above.
  if (code < 32 || code == 127) return std::nullopt;
  return Key{static_cast<uint8_t>(code), 0};
}

uint8_t PcScanCode(std::string_view code) {
  // The letters by rows, from Q (16), A (30) and Z (44).
  static constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr uint8_t kRowStarts[] = {16, 30, 44};
  // "KeyG" is at 4 in the second row, so its code is 30 + 4 = 34.
  if (code.size() == 4 && code.starts_with("Key"))
    for (int row = 0; row < 3; ++row)
      if (const size_t at = kLetterRows[row].find(code[3]); at != std::string_view::npos)
        return static_cast<uint8_t>(kRowStarts[row] + at);
  // "Digit1" is 2 and "Digit9" is 10; "Digit0" comes after them as 11, from the table below.
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '1' && code[5] <= '9')
    return static_cast<uint8_t>(2 + (code[5] - '1'));
  // NamedKey knows the arrows and Enter too; the range lets only F1 to F10 through, and the others
  // go by the table.
  if (const auto f = NamedKey(code); f && f->code == 0 && f->scan >= scan::kF1 && f->scan <= scan::kF10)
    return f->scan;
  static constexpr std::pair<std::string_view, uint8_t> kCodes[] = {
      {"Escape", 1},
      {"Digit0", 11},
      {"Minus", 12},
      {"Equal", 13},
      {"Backspace", 14},
      {"Tab", 15},
      {"BracketLeft", 26},
      {"BracketRight", 27},
      {"Enter", 28},
      {"NumpadEnter", 28},
      {"ControlLeft", 29},
      {"ControlRight", 29},
      {"Semicolon", 39},
      {"Quote", 40},
      {"Backquote", 41},
      {"ShiftLeft", 42},
      {"Backslash", 43},
      {"Comma", 51},
      {"Period", 52},
      {"Slash", 53},
      {"ShiftRight", 54},
      {"AltLeft", 56},
      {"AltRight", 56},
      {"Space", 57},
      {"CapsLock", 58},
      {"Home", scan::kHome},
      {"Numpad7", scan::kHome},
      {"ArrowUp", scan::kUp},
      {"Numpad8", scan::kUp},
      {"PageUp", scan::kPgUp},
      {"Numpad9", scan::kPgUp},
      {"ArrowLeft", scan::kLeft},
      {"Numpad4", scan::kLeft},
      {"ArrowRight", scan::kRight},
      {"Numpad6", scan::kRight},
      {"End", scan::kEnd},
      {"Numpad1", scan::kEnd},
      {"ArrowDown", scan::kDown},
      {"Numpad2", scan::kDown},
      {"PageDown", scan::kPgDn},
      {"Numpad3", scan::kPgDn},
      {"Insert", scan::kIns},
      {"Numpad0", scan::kIns},
      {"Delete", scan::kDel},
      {"NumpadDecimal", scan::kDel},
  };
  for (const auto& [name, pc] : kCodes)
    if (code == name) return pc;
  return 0;
}

void BrowserKeyboard::Handle(const BrowserKeyEvent& event, uint64_t nowMs) {
  if (!event.down) {
    down_.erase(event.code);
    stale_.erase(event.code);
    if (keyStatesOn_)
      if (const uint8_t pc = PcScanCode(event.code)) held_.Released(pc);
    return;
  }
  down_.insert(event.code);
  // The browser repeats keydown for a held key; without this, an arrow held when the key states
  // stopped would start typing.
  if (stale_.contains(event.code)) return;
  if (keyStatesOn_) {
    // A key already held when the key states started sends only repeats, so it counts as released
    // until it is pressed anew.
    if (event.repeat) return;
    if (const uint8_t pc = PcScanCode(event.code)) held_.Pressed(pc, nowMs);
    return;
  }
  if (const auto key = TypedKey(event)) keys_.push_back(*key);
}

// Stale keys are forgotten too: their keyup may never come, and a mark left behind would swallow
// the next press. Typed keys still waiting stay in the queue.
void BrowserKeyboard::ReleaseAll() {
  down_.clear();
  stale_.clear();
  held_.Clear();
}

// The queue must not be empty, so KeyWaiting has to hold first.
Key BrowserKeyboard::TakeKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void BrowserKeyboard::StartKeyStates() {
  keys_.clear();  // typed ahead: they belong to the screen before
  held_.Clear();
  keyStatesOn_ = true;
}

void BrowserKeyboard::StopKeyStates() {
  // A second stop must change nothing: it would drop keys typed since and mark keys held while
  // typing as stale.
  if (!keyStatesOn_) return;
  keyStatesOn_ = false;
  keys_.clear();
  held_.Clear();
  stale_ = down_;
}

}  // namespace zyrak
