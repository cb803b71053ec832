// A back-end without a terminal, for tests: keys come from a script, time is
// virtual (a delay costs nothing), and what the program last showed can be
// read back. The program runs on its own thread; the test hands it keys and
// waits until it is idle again, that is, waiting for a key with none left.
// Every wait on the test side has a limit of real time, so a program that
// loops without waiting for a key is found instead of waited for forever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace zyrak {

// Thrown inside the program's thread to end a run that a test abandons: by
// the key wait, and after Stop() by any other call into the back-end too, so
// that a program caught in a loop can still be ended.
struct HeadlessStop {};

// Parses a key script: plain characters (UTF-8, turned into code page 865)
// and names in angle brackets: <enter> <esc> <bs> <tab> <up> <down> <left>
// <right> <home> <end> <pgup> <pgdn> <ins> <del> <f1>..<f10> <lt> (a "<").
std::vector<Key> ParseKeyScript(std::string_view script);

// A key pressed or released at a moment of virtual time, for a program that
// reads key states.
struct KeyStateChange {
  uint64_t at;
  uint8_t scan;
  bool down;
};

// A delay the program made, with the screen it showed during it.
struct DelayRecord {
  uint64_t start;
  int milliseconds;
  TextScreen screen;
};

class HeadlessBackend : public Backend {
 public:
  // Program side.
  void Show(const TextScreen& screen) override;
  void ShowPicture(const Picture& picture) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;
  // While key states are on, a change is applied once virtual time reaches
  // it, and a key typed by the test is a tap: pressed when the program takes
  // it, released a millisecond later. A poll with nothing held, no change to
  // come and no key typed waits for the test, as a key wait does (the program
  // counts as idle). A poll costs a millisecond of virtual time; with nothing
  // held it lets virtual time run to the next change, `waitMs` at most.
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;

  // Test side. The waits return false when the program took no key for
  // `patience` of real time without becoming idle or finishing.
  static constexpr std::chrono::milliseconds kPatience{10000};
  [[nodiscard]] bool Type(const std::vector<Key>& keys,  // adds keys, then waits until idle
                          std::chrono::milliseconds patience = kPatience);
  // Adds changes of key states (ordered by time), then waits until idle.
  [[nodiscard]] bool ChangeKeyStates(const std::vector<KeyStateChange>& changes,
                                     std::chrono::milliseconds patience = kPatience);
  [[nodiscard]] bool WaitUntilIdle(std::chrono::milliseconds patience = kPatience);
  [[nodiscard]] bool WaitUntilFinished(std::chrono::milliseconds patience = kPatience);
  void MarkFinished();  // the program's thread has returned
  void Stop();          // makes the next (or current) call from the program throw HeadlessStop
  bool finished() const;
  TextScreen shown() const;
  Picture picture() const;
  bool pictureShown() const;
  // How often a picture was shown so far.
  uint64_t picturesShown() const;
  bool keyStatesOn() const;
  uint64_t now() const;
  size_t pendingKeys() const;
  // Every screen shown, in order (the last one is shown()); a screen shown
  // again unchanged is kept once. Both records stop growing at kMaxRecords
  // entries, so a program that loops cannot fill the memory.
  static constexpr size_t kMaxRecords = 20000;
  std::vector<TextScreen> history() const;
  std::vector<DelayRecord> delays() const;
  // Lowers the cap of both records from now on (0 keeps none): a long run
  // that reads only the screen shown stays flat in memory.
  void KeepRecords(size_t limit);

 private:
  // Throws HeadlessStop after Stop(), but not while the program's thread is
  // already unwinding (from a destructor that redraws, say).
  void ThrowIfStopped() const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Key> queue_;
  bool idle_ = false;
  bool finished_ = false;
  bool stop_ = false;
  TextScreen shown_;
  Picture picture_;
  bool pictureShown_ = false;
  uint64_t picturesShown_ = 0;
  bool keyStatesOn_ = false;
  KeyStateTable keyStates_{};
  std::deque<KeyStateChange> changes_;
  uint64_t now_ = 0;
  std::chrono::steady_clock::time_point lastKeyTaken_ = std::chrono::steady_clock::now();
  size_t recordLimit_ = kMaxRecords;
  std::vector<TextScreen> history_;
  std::vector<DelayRecord> delays_;
};

}  // namespace zyrak
