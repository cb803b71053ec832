/*
 * Turns browser key events into typed console keys and PC scan codes. Handle gives the key's place
 * a number, looks up its scan code and offers a press to the key-state model first; a press the
 * model does not claim is translated by TypedKey and queued. Typing goes by what the key means,
 * scan codes by where it sits, so the same event is looked up twice, and both lookups share
 * NamedKey for the function keys.
 */
#include "platform/web/browser_keyboard.h"

#include <array>
#include <utility>

#include "platform/cp865.h"
#include "platform/pixels/pc_scan_codes.h"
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
  // F1 to F10 are worked out, not listed: "F10" gives n = 10 and the scan code kF1 + 9. "F11" ends
  // with nothing, and a lone "F" is too short, so it stays a letter.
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
  // The character must fill the whole string. A name such as "Shift" decodes to "S", one byte of
  // five, and is refused here.
  if (ch.status != Utf8Status::kOk || ch.length != text.size()) return std::nullopt;
  const int code = UnicodeToCp865(ch.ch);
  // The lower bound refuses negative results along with the control codes; 127 is Del, a control
  // code too.
  if (code < 32 || code == 127) return std::nullopt;
  return Key{static_cast<uint8_t>(code), 0};
}

uint8_t PcScanCode(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return PcLetterScanCode(code[3]);
  if (code.size() == 6 && code.starts_with("Digit")) return PcDigitScanCode(code[5]);
  // NamedKey also knows the arrows and other keys with code 0, so the range check lets through
  // just the function keys.
  if (const auto f = NamedKey(code); f && f->code == 0 && f->scan >= scan::kF1 && f->scan <= scan::kF10)
    return f->scan;
  static constexpr std::pair<std::string_view, uint8_t> kCodes[] = {
      {"Escape", pcscan::kEsc},
      {"Minus", pcscan::kMinus},
      {"Equal", pcscan::kEquals},
      {"Backspace", pcscan::kBackspace},
      {"Tab", pcscan::kTab},
      {"BracketLeft", pcscan::kLeftBracket},
      {"BracketRight", pcscan::kRightBracket},
      {"Enter", pcscan::kEnter},
      {"NumpadEnter", pcscan::kEnter},
      {"ControlLeft", pcscan::kCtrl},
      {"ControlRight", pcscan::kCtrl},
      {"Semicolon", pcscan::kSemicolon},
      {"Quote", pcscan::kQuote},
      {"Backquote", pcscan::kBackquote},
      {"ShiftLeft", pcscan::kLeftShift},
      {"Backslash", pcscan::kBackslash},
      {"Comma", pcscan::kComma},
      {"Period", pcscan::kPeriod},
      {"Slash", pcscan::kSlash},
      {"ShiftRight", pcscan::kRightShift},
      {"AltLeft", pcscan::kAlt},
      {"AltRight", pcscan::kAlt},
      {"Space", pcscan::kSpace},
      {"CapsLock", pcscan::kCapsLock},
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

// The number is the map's size before the insertion: the first code seen gets 0, the next new one
// 1. A known code keeps its number, so a release finds the place its press had.
uint32_t BrowserKeyboard::PlaceOf(const std::string& code) {
  return places_.try_emplace(code, static_cast<uint32_t>(places_.size())).first->second;
}

void BrowserKeyboard::Handle(const BrowserKeyEvent& event, uint64_t nowMs) {
  const uint32_t place = PlaceOf(event.code);
  const uint8_t pc = PcScanCode(event.code);
  if (!event.down) {
    KeyUp(place, pc);
    return;
  }
  // A press the model claims must not be typed as well, so handling ends here.
  if (KeyDown(place, pc, event.repeat, nowMs)) return;
  if (const auto key = TypedKey(event)) Type(*key);
}

}  // namespace zyrak
