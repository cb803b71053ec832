/*
 * Keeps one state per scan code from timed key events. Read and AnyDown judge those states by the
 * same rule, but only Read marks the presses as seen.
 */
#include "platform/pixels/held_keys.h"

namespace zyrak {

void HeldKeys::Typed(uint8_t scanCode, uint64_t nowMs) {
  if (scanCode >= states_.size()) return;
  State& s = states_[scanCode];
  // Uses the time of the previous event, so it must run before last is overwritten: events at 1000
  // and 1040 ms count as repeating, at 1000 and 1100 ms they do not.
  s.repeating = s.seen && nowMs >= s.last && nowMs - s.last < kRepeatGapMs;
  s.seen = true;
  s.last = nowMs;
  s.unread = true;
}

void HeldKeys::Pressed(uint8_t scanCode, uint64_t nowMs) {
  if (scanCode >= states_.size()) return;
  State& s = states_[scanCode];
  s.seen = true;
  s.last = nowMs;
  s.pressed = true;
  s.unread = true;
}

void HeldKeys::Released(uint8_t scanCode) {
  if (scanCode >= states_.size()) return;
  states_[scanCode].pressed = false;
}

bool HeldKeys::Down(const State& s, uint64_t nowMs) {
  const bool holding = s.repeating && nowMs >= s.last && nowMs - s.last < kRepeatGapMs;
  return s.unread || s.pressed || holding;
}

const KeyStateTable& HeldKeys::Read(uint64_t nowMs) {
  for (size_t i = 0; i < states_.size(); ++i) {
    table_[i] = Down(states_[i], nowMs) ? 1 : 0;
    states_[i].unread = false;
  }
  return table_;
}

bool HeldKeys::AnyDown(uint64_t nowMs) const {
  for (const State& s : states_)
    if (Down(s, nowMs)) return true;
  return false;
}

void HeldKeys::Clear() {
  states_.fill(State{});
  table_.fill(0);
}

}  // namespace zyrak
