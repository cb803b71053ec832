// What the terminal sends: keys (and the terminal's replies among them) read
// from it and decoded, and the key states of the viewer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/pixels/held_keys.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {

class TerminalInput {
 public:
  // Reads from `session`'s terminal; `clock` gives the milliseconds.
  TerminalInput(TerminalSession& session, std::function<uint64_t()> clock);

  // Reads what the terminal has sent, `wait` milliseconds at most (-1: no
  // limit); true when bytes were read. A resize or a resume cuts the wait
  // short.
  bool Read(int wait);
  // Keys read meanwhile are dropped (the user cannot see what they would do).
  void DropKeys(bool drop) { droppingKeys_ = drop; }
  void ClearKeys() { decoder_.Clear(); }

  // A typed key, once its wait is over. Ctrl-L is never one: it asks for
  // the screen to be drawn anew (TakeRepaint).
  bool HasKey();
  std::optional<Key> TakeKey();
  // Whether Ctrl-L was typed since the last call.
  bool repaintWanted() const { return repaint_; }
  bool TakeRepaint() { return std::exchange(repaint_, false); }
  // How long to wait for bytes at most: until a held sequence's wait ends,
  // within `limit` (-1: none).
  int WaitMs(int limit) const;
  std::vector<TerminalReply> TakeReplies() { return decoder_.TakeReplies(); }
  void ExpectReplies(bool expected) { decoder_.ExpectReplies(expected); }

  // Key states: real presses and releases where `keyEvents` (the kitty
  // keyboard protocol, on only meanwhile), else keys held as their repeats
  // show (HeldKeys). Stopping drops whatever was typed meanwhile, and what
  // comes until the keyboard has been quiet for a moment.
  void StartKeyStates(bool keyEvents);
  const KeyStateTable& PollKeyStates(int waitMs);
  void StopKeyStates();

 private:
  // Hands the decoded keys to the key states.
  void TakeKeyEvents();

  TerminalSession& session_;
  std::function<uint64_t()> clock_;
  KeyDecoder decoder_;
  HeldKeys held_;
  bool droppingKeys_ = false;
  bool keyStatesOn_ = false;
  bool repaint_ = false;
};

}  // namespace zyrak
