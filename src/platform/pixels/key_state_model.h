// The keyboard of the window and the page, worked out from the presses and
// releases their events report: the typed keys queued for the program, and
// while the key states are on, the keys held by PC scan code instead. Keys
// typed ahead of the key states belong to the screen before and are
// dropped; keys still down when the key states stop type nothing until
// they have been released. A pure function of the events and the times
// they came, so it is tested without a window or a browser.
#pragma once

#include <cstdint>
#include <deque>
#include <set>

#include "platform/backend.h"
#include "platform/pixels/held_keys.h"

namespace zyrak {

class KeyStateModel {
 public:
  // A key went down: `place` tells the keys apart as the back-end's events
  // do, `pcScan` is its PC scan code (0: none), `repeat` marks the
  // keyboard's own repeats. True when the press is taken for the key states
  // or dropped, so that what it types is dropped too.
  bool KeyDown(uint32_t place, uint8_t pcScan, bool repeat, uint64_t nowMs);
  void KeyUp(uint32_t place, uint8_t pcScan);
  // A key typed (the key a press types, or text): queued, unless the key
  // states are on.
  void Type(Key key);
  // The keyboard is gone (the page lost it): no release will come for what
  // is held.
  void ReleaseAll();

  bool KeyWaiting() const { return !keys_.empty(); }
  // The first key queued; only while KeyWaiting().
  Key TakeKey();

  // As KeyStates: presses and releases instead of typed keys, every key
  // released at the start; typed keys again at the stop.
  void StartKeyStates();
  void StopKeyStates();
  bool keyStatesOn() const { return keyStatesOn_; }
  bool AnyDown(uint64_t nowMs) const { return held_.AnyDown(nowMs); }
  const KeyStateTable& ReadKeyStates(uint64_t nowMs) { return held_.Read(nowMs); }

 private:
  std::deque<Key> keys_;
  bool keyStatesOn_ = false;
  HeldKeys held_;
  std::set<uint32_t> down_;   // as the events said
  std::set<uint32_t> stale_;  // held when the key states stopped
};

}  // namespace zyrak
