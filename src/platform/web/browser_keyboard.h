// The keyboard of a web page, worked out from the browser's key events
// without the browser: the console keys they type (the named keys by their
// names, every other key by the character it types, Danish letters
// included), and while the key states are on, the real presses and releases
// by PC scan code. A pure function of the events and the times they came, so
// it is tested natively.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/pixels/key_state_model.h"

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

// The key-state model fed with the browser's key events; keys are told
// apart by their place (KeyboardEvent.code).
class BrowserKeyboard : public KeyStateModel {
 public:
  void Handle(const BrowserKeyEvent& event, uint64_t nowMs);

 private:
  uint32_t PlaceOf(const std::string& code);
  std::map<std::string, uint32_t> places_;
};

}  // namespace zyrak
