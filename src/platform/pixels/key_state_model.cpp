/*
 * Sends each key event to the queue of typed keys or to the table of held keys, depending on
 * whether the key states are on, and tracks what is down in both modes.
 */
#include "platform/pixels/key_state_model.h"

namespace zyrak {

bool KeyStateModel::KeyDown(uint32_t place, uint8_t pcScan, bool repeat, uint64_t nowMs) {
  down_.insert(place);
  if (stale_.contains(place)) return true;
  if (!keyStatesOn_) return false;
  if (!repeat && pcScan != 0) held_.Pressed(pcScan, nowMs);
  return true;
}

void KeyStateModel::KeyUp(uint32_t place, uint8_t pcScan) {
  down_.erase(place);
  stale_.erase(place);
  if (keyStatesOn_ && pcScan != 0) held_.Released(pcScan);
}

void KeyStateModel::Type(Key key) {
  if (!keyStatesOn_) keys_.push_back(key);
}

void KeyStateModel::ReleaseAll() {
  down_.clear();
  stale_.clear();
  held_.Clear();
}

Key KeyStateModel::TakeKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyStateModel::StartKeyStates() {
  keys_.clear();  // typed ahead: they belong to the screen before
  held_.Clear();
  keyStatesOn_ = true;
}

void KeyStateModel::StopKeyStates() {
  if (!keyStatesOn_) return;
  keyStatesOn_ = false;
  keys_.clear();
  held_.Clear();
  // KeyDown fills down_ in both modes, so a key held across the stop is swallowed, repeats
  // included, until KeyUp or ReleaseAll forgets it.
  stale_ = down_;
}

}  // namespace zyrak
