/*
 * Runs the program without a screen, with scripted keys and a clock of its own, so that a test can
 * drive it and look at what it drew. The program calls the display, keyboard and clock methods on
 * one thread, while the test calls Type, ChangeKeyStates, the waits and the getters from another;
 * mutex_ guards the shared state and changed_ wakes either side. Program time is the counter now_,
 * moved by polls and delays, whereas the test's patience is real time. Stop ends a run by making
 * the program's next blocking or polling call throw HeadlessStop.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak {

// Turns a script into keys: a name in angle brackets gives that key, and other characters stand
// for themselves. "a<enter><lt>" gives the codes 97, 13 and 60. An unclosed bracket or an unknown
// name throws; names are matched in lower case.
std::vector<Key> ParseKeyScript(std::string_view script) {
  struct Named {
    std::string_view name;
    Key key;
  };
  static constexpr Named kNames[] = {
      {"enter", {13, 0}},
      {"esc", {27, 0}},
      {"bs", {8, 0}},
      {"tab", {9, 0}},
      {"lt", {'<', 0}},
      {"up", {0, scan::kUp}},
      {"down", {0, scan::kDown}},
      {"left", {0, scan::kLeft}},
      {"right", {0, scan::kRight}},
      {"home", {0, scan::kHome}},
      {"end", {0, scan::kEnd}},
      {"pgup", {0, scan::kPgUp}},
      {"pgdn", {0, scan::kPgDn}},
      {"ins", {0, scan::kIns}},
      {"del", {0, scan::kDel}},
      {"f1", {0, 59}},
      {"f2", {0, 60}},
      {"f3", {0, 61}},
      {"f4", {0, 62}},
      {"f5", {0, 63}},
      {"f6", {0, 64}},
      {"f7", {0, 65}},
      {"f8", {0, 66}},
      {"f9", {0, 67}},
      {"f10", {0, 68}},
  };
  std::vector<Key> keys;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '<') {
      const size_t close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in key script");
      const std::string_view name = script.substr(i + 1, close - i - 1);
      bool found = false;
      for (const auto& n : kNames)
        if (n.name == name) keys.push_back(n.key), found = true;
      if (!found) throw std::invalid_argument("unknown key <" + std::string(name) + ">");
      i = close + 1;
      continue;
    }
    // One UTF-8 character.
    const size_t len = DecodeUtf8Char(script.substr(i)).length;
    // A character without a code in the code page arrives as a typed '?'.
    const std::string cp = Utf8ToCp865(script.substr(i, len));
    for (char c : cp) keys.push_back({static_cast<uint8_t>(c), 0});
    i += len;
  }
  return keys;
}

void HeadlessBackend::ThrowIfStopped() const {
  // The caller holds mutex_. While HeadlessStop unwinds the stack, a destructor may still draw or
  // read the clock, and a second exception escaping from it would end the process; the call then
  // carries on as usual.
  if (stop_ && std::uncaught_exceptions() == 0) throw HeadlessStop{};
}

void HeadlessBackend::Show(const TextScreen& screen) {
  std::lock_guard lock(mutex_);
  ThrowIfStopped();
  shown_ = screen;
  // A screen equal to the last recorded one is not recorded again. Once the limit is reached,
  // shown_ still follows but the history keeps its earliest screens.
  const bool same = !history_.empty() && history_.back() == screen;
  if (!same && history_.size() < recordLimit_) history_.push_back(screen);
}

void HeadlessBackend::ShowPicture(const Picture& picture) {
  std::lock_guard lock(mutex_);
  picture_ = picture;
  pictureShown_ = true;
  ++picturesShown_;
}

void HeadlessBackend::LeavePicture() {
  std::lock_guard lock(mutex_);
  // The picture itself stays, so picture() still gives the last one shown.
  pictureShown_ = false;
}

Key HeadlessBackend::WaitKey() {
  std::unique_lock lock(mutex_);
  if (queue_.empty() && !stop_) {
    // Reports that all keys are used up, which is what WaitUntilIdle waits for. The flag is
    // lowered again by the test's side, when it brings new input.
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !queue_.empty() || stop_; });
  }
  // Stopping comes before any keys still in the queue.
  if (stop_) throw HeadlessStop{};
  const Key key = queue_.front();
  queue_.pop_front();
  lastKeyTaken_ = std::chrono::steady_clock::now();
  return key;
}

bool HeadlessBackend::KeyWaiting() {
  std::lock_guard lock(mutex_);
  if (stop_) throw HeadlessStop{};
  // Polling costs a millisecond of virtual time, so paced loops move on.
  ++now_;
  return !queue_.empty();
}

uint64_t HeadlessBackend::Milliseconds() {
  std::lock_guard lock(mutex_);
  ThrowIfStopped();
  // Reading the clock does not move it, so a loop that waits for time must also poll or delay.
  return now_;
}

void HeadlessBackend::Delay(int milliseconds) {
  std::lock_guard lock(mutex_);
  if (stop_) throw HeadlessStop{};
  // Records the time at the start of the delay and the screen standing during it. Nothing sleeps:
  // a delay of 2000 just adds 2000 to now_.
  if (delays_.size() < recordLimit_) delays_.push_back({now_, milliseconds, shown_});
  if (milliseconds > 0) now_ += static_cast<uint64_t>(milliseconds);
}

void HeadlessBackend::StartKeyStates() {
  std::lock_guard lock(mutex_);
  ThrowIfStopped();
  keyStatesOn_ = true;
  keyStates_.fill(0);
}

// Applies the changes that are due, then takes the first case that fits: changes still to come, a
// typed key, a key held down, or nothing at all. The last one reports idle and waits; the others
// move now_ on and return the states as they were before that move.
const KeyStateTable& HeadlessBackend::PollKeyStates(int waitMs) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stop_) throw HeadlessStop{};
    // Looks at the front alone, so changes_ has to be in order of time.
    while (!changes_.empty() && changes_.front().at <= now_) {
      const KeyStateChange change = changes_.front();
      changes_.pop_front();
      if (change.scan < keyStates_.size()) keyStates_[change.scan] = change.down ? 1 : 0;
      lastKeyTaken_ = std::chrono::steady_clock::now();
    }
    bool held = false;
    for (uint8_t down : keyStates_) held = held || down != 0;
    if (!changes_.empty()) {
      // A poll costs a millisecond; with nothing held it waits for the next change.
      now_ =
          held ? now_ + 1 : std::min(changes_.front().at, now_ + static_cast<uint64_t>(std::max(waitMs, 1)));
      return keyStates_;
    }
    if (!queue_.empty()) {
      const uint8_t scanCode = ScanCodeOf(queue_.front());
      queue_.pop_front();
      lastKeyTaken_ = std::chrono::steady_clock::now();
      if (scanCode != 0 && scanCode < keyStates_.size()) {
        keyStates_[scanCode] = 1;
        // A typed key is a press of one poll: taken at 100 it is down in this result, and its
        // release at 101 is due in the next poll. The order of changes_ holds, as it was empty
        // here.
        changes_.push_back({now_ + 1, scanCode, false});
      }
      ++now_;
      return keyStates_;
    }
    // A key held with no release to come keeps the polls going, and idle is not reported for that
    // time.
    if (held) {
      ++now_;
      return keyStates_;
    }
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !queue_.empty() || !changes_.empty() || stop_; });
  }
}

void HeadlessBackend::StopKeyStates() {
  std::lock_guard lock(mutex_);
  keyStatesOn_ = false;
  keyStates_.fill(0);
  // Whatever was typed or held for the picture stays there.
  queue_.clear();
  changes_.clear();
  changed_.notify_all();
}

// The times in `changes` are on the program's clock and must not lie before those still pending,
// as they are added at the end. Those already past take effect at the next poll.
bool HeadlessBackend::ChangeKeyStates(const std::vector<KeyStateChange>& changes,
                                      std::chrono::milliseconds patience) {
  {
    std::lock_guard lock(mutex_);
    changes_.insert(changes_.end(), changes.begin(), changes.end());
    idle_ = false;
    lastKeyTaken_ = std::chrono::steady_clock::now();
    changed_.notify_all();
  }
  return WaitUntilIdle(patience);
}

bool HeadlessBackend::Type(const std::vector<Key>& keys, std::chrono::milliseconds patience) {
  {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), keys.begin(), keys.end());
    // Left raised, the flag would let WaitUntilIdle return as soon as the last key was taken,
    // before the program had dealt with it.
    idle_ = false;
    // The typing itself counts as progress: patience runs from here.
    lastKeyTaken_ = std::chrono::steady_clock::now();
    changed_.notify_all();
  }
  return WaitUntilIdle(patience);
}

// Patience runs from the last key the program took, so a long script that the
// program keeps reading never runs out of it, and a program that loops without
// reading does.
bool HeadlessBackend::WaitUntilIdle(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A finished program counts too, even with keys left unread.
    if ((idle_ && queue_.empty()) || finished_) return true;
    // Worked out anew in each round: with a patience of 2 seconds and a key taken after 1.5, the
    // wake-up at 2 finds the deadline moved to 3.5.
    const auto deadline = lastKeyTaken_ + patience;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    changed_.wait_until(lock, deadline);
  }
}

// Patience runs from this call here, and keys taken meanwhile do not extend it.
bool HeadlessBackend::WaitUntilFinished(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, patience, [&] { return finished_; });
}

void HeadlessBackend::MarkFinished() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

// Wakes a program waiting for input and returns at once; WaitUntilFinished tells when the program
// has ended.
void HeadlessBackend::Stop() {
  std::lock_guard lock(mutex_);
  stop_ = true;
  changed_.notify_all();
}

bool HeadlessBackend::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

// Returns a copy made under the lock, as the other getters do, so the test can study it while the
// program draws on.
TextScreen HeadlessBackend::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

Picture HeadlessBackend::picture() const {
  std::lock_guard lock(mutex_);
  return picture_;
}

bool HeadlessBackend::pictureShown() const {
  std::lock_guard lock(mutex_);
  return pictureShown_;
}

uint64_t HeadlessBackend::picturesShown() const {
  std::lock_guard lock(mutex_);
  return picturesShown_;
}

bool HeadlessBackend::keyStatesOn() const {
  std::lock_guard lock(mutex_);
  return keyStatesOn_;
}

uint64_t HeadlessBackend::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

// Counts typed keys alone, not pending key-state changes.
size_t HeadlessBackend::pendingKeys() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::vector<TextScreen> HeadlessBackend::history() const {
  std::lock_guard lock(mutex_);
  return history_;
}

}  // namespace zyrak

namespace zyrak {

std::vector<DelayRecord> HeadlessBackend::delays() const {
  std::lock_guard lock(mutex_);
  return delays_;
}

void HeadlessBackend::KeepRecords(size_t limit) {
  std::lock_guard lock(mutex_);
  recordLimit_ = std::min(limit, kMaxRecords);
  // Cuts from the end, so the earliest records stay, as when the limit is reached while recording.
  // A limit of 0 empties both lists and turns recording off.
  if (history_.size() > recordLimit_) history_.resize(recordLimit_);
  if (delays_.size() > recordLimit_) delays_.resize(recordLimit_);
  history_.shrink_to_fit();
  delays_.shrink_to_fit();
}

}  // namespace zyrak
