// The keyboard of a web page, worked out from the browser's key events
// without the browser: the console keys they type (the named keys by their
// names, every other key by the character it types, Danish letters
// included), and while the key states are on, the real presses and releases
// by PC scan code. A pure function of the events and the times they came, so
// it is tested natively.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/pixels/held_keys.h"

namespace zyrak {

// A KeyboardEvent as the page hands it over.
struct BrowserKeyEvent {
  bool down = true;  // keydown; else keyup
  std::string key;   // what it types or its name: "a", "æ", "Enter", "ArrowRight", "Dead", ...
  std::string code;  // where it sits: "KeyA", "ArrowRight", "Numpad8", ...
  bool repeat = false;
  bool ctrl = false, alt = false, meta = false;
};

// The console key a keydown types: the named keys by their names (the
// keypad's cursor keys come so without Num Lock), a character through code
// page 865. Nothing for a key that types nothing here: a modifier, a dead
// key, a browser shortcut (Ctrl without Alt, or the Meta key), a character
// the code page has not.
std::optional<Key> TypedKey(const BrowserKeyEvent& event);

// The PC keyboard's scan code of a key by its place (KeyboardEvent.code), as
// the key states count keys; 0 for a key without one.
uint8_t PcScanCode(std::string_view code);

class BrowserKeyboard {
 public:
  void Handle(const BrowserKeyEvent& event, uint64_t nowMs);
  // The page lost the keyboard: no release will come for what is held.
  void ReleaseAll();

  bool KeyWaiting() const { return !keys_.empty(); }
  Key TakeKey();

  // As KeyStates: presses and releases instead of typed keys, every key
  // released at the start; typed keys again at the stop, and keys still held
  // then type nothing until they have been released.
  void StartKeyStates();
  void StopKeyStates();
  bool AnyDown(uint64_t nowMs) const { return held_.AnyDown(nowMs); }
  const KeyStateTable& ReadKeyStates(uint64_t nowMs) { return held_.Read(nowMs); }

 private:
  std::deque<Key> keys_;
  bool keyStatesOn_ = false;
  HeldKeys held_;
  std::set<std::string> down_;   // by code, as the events said
  std::set<std::string> stale_;  // held when the key states stopped
};

}  // namespace zyrak
