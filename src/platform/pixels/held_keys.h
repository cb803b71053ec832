// Which keys are held, worked out from the key events a terminal sends. With
// the kitty keyboard protocol the terminal reports presses, repeats and
// releases. Otherwise it sends only the typed keys: a press, then after the
// keyboard's repeat delay (660 ms under X) its repeats (25 a second). A key
// then counts as held while its events come closer together than
// kRepeatGapMs, and for kRepeatGapMs after the last one, so a held key is held
// throughout and a tap is one short press.
//
// Either way a press is down in the next reading however soon it ends, so a
// tap between two readings is not lost. A pure function of the events and the
// times they came, so the timing can be tested without a terminal.
#pragma once

#include <array>
#include <cstdint>

#include "platform/backend.h"

namespace zyrak {

class HeldKeys {
 public:
  // Longer than the pause between repeats, far shorter than the delay before
  // the first one.
  static constexpr uint64_t kRepeatGapMs = 100;

  // A key that the terminal sent as typed, with no release to follow.
  void Typed(uint8_t scanCode, uint64_t nowMs);
  // A press or repeat, and a release, as the kitty protocol reports them.
  void Pressed(uint8_t scanCode, uint64_t nowMs);
  void Released(uint8_t scanCode);

  // The states at `nowMs`; the presses reported in it are no longer new.
  const KeyStateTable& Read(uint64_t nowMs);
  // True when a reading at `nowMs` would show a key down.
  bool AnyDown(uint64_t nowMs) const;
  // Every key released.
  void Clear();

 private:
  struct State;
  static bool Down(const State& s, uint64_t nowMs);
  struct State {
    bool seen = false;       // an event came since the last Clear
    uint64_t last = 0;       // time of the latest event
    bool repeating = false;  // typed: the latest event came close after the one before
    bool pressed = false;    // kitty: between press and release
    bool unread = false;     // pressed since the last reading
  };
  std::array<State, 128> states_{};
  KeyStateTable table_{};
};

}  // namespace zyrak
