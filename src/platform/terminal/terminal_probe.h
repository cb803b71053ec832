// Asking the terminal what it is: the environment says little (xterm sets no
// COLORTERM and names no sixel), so a few queries go out at start-up and the
// answers tell sixel graphics and its largest image, direct colour, kitty,
// synchronized output and the size of a cell. The last query is DA1, which
// every terminal answers: its reply ends the wait, and a short timeout ends
// it for one that answers nothing. The program does not wait for them: the
// key decoder finds the answers among the keys as they come, and the probe
// only keeps what each says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/terminal_reply.h"

namespace zyrak {

// A reply with the sequence it came as, for telling why.
template <class Reply>
struct Answered {
  Reply reply;
  std::string sequence;
};

// What the terminal has answered, the latest reply of each kind.
struct TerminalAnswers {
  std::optional<Answered<DeviceAttributes>> deviceAttributes;  // DA1: it has answered all
  std::optional<Answered<SecondaryAttributes>> secondaryAttributes;
  std::optional<Answered<TerminalName>> name;
  std::optional<Answered<StatusString>> colourReadBack;  // the 24-bit SGR read back
  std::optional<Answered<CellSize>> cellSize;
  std::optional<Answered<KeyboardFlags>> keyboardFlags;
  std::optional<Answered<ModeReport>> sixelDisplayMode;    // DEC private mode 80
  std::optional<Answered<ModeReport>> synchronizedOutput;  // DEC private mode 2026
  // The largest sixel image size told (XTSMGRAPHICS item 2; the current
  // size and the maximum come alike, and the larger is the maximum).
  std::optional<Answered<GraphicsAttribute>> sixelSize;
};

// The queries: XTVERSION, DA2, cell size in pixels, the state of sixel
// display mode and of synchronized output (DECRQM), the current and the
// largest sixel image size (XTSMGRAPHICS, with all three parameters or
// xterm answers nothing), a DECRQSS read-back of a 24-bit SGR and the kitty
// keyboard protocol's flags (both left out where `withStringQuery` is
// false: the Linux console would print the first), then DA1.
std::string ProbeQueries(bool withStringQuery);

// Keeps what `reply` says in `answers`; false for a reply that says nothing
// the program follows.
bool KeepAnswer(const TerminalReply& reply, TerminalAnswers& answers);

// The start-up queries in flight, and the answers to them.
class TerminalProbe {
 public:
  // A picture waits for the answers this long at most: long enough for a
  // terminal across a slow link.
  static constexpr uint64_t kPictureWaitMs = 150;
  // Replies are looked for among the keys this long at most, for a terminal
  // that answers nothing.
  static constexpr uint64_t kReplyWaitMs = 5000;

  // The queries, sent at `nowMs`.
  std::string Start(bool withStringQuery, uint64_t nowMs);
  bool started() const { return started_; }
  // Keeps what a reply says; true when it said something new.
  bool Follow(const TerminalReply& reply) { return started_ && KeepAnswer(reply, answers_); }
  // DA1 has come: every answer is in.
  bool answered() const { return answers_.deviceAttributes.has_value(); }
  // Whether a picture still waits for answers, and until when.
  bool PictureWaits(uint64_t nowMs) const { return started_ && !answered() && nowMs < pictureDeadline(); }
  uint64_t pictureDeadline() const { return startedAt_ + kPictureWaitMs; }
  // Whether replies may still come.
  bool Outstanding(uint64_t nowMs) const { return started_ && !answered() && nowMs < replyDeadline(); }
  uint64_t replyDeadline() const { return startedAt_ + kReplyWaitMs; }
  const TerminalAnswers& answers() const { return answers_; }

 private:
  bool started_ = false;
  uint64_t startedAt_ = 0;
  TerminalAnswers answers_;
};

}  // namespace zyrak
