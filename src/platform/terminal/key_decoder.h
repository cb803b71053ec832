// Turns the bytes a terminal sends for key presses into the console's keys.
// A pure function of the bytes and the time they arrived, so that a lone Esc
// (told from the start of a sequence only by the pause after it) can be
// tested without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal/terminal_reply.h"

namespace zyrak {

// The keys a modifier makes of F1-F10 and the cursor and editing keys, as the
// PC keyboard reports them. F1-F10 with Shift, Ctrl and Alt are three runs of
// ten from kShiftF1, kCtrlF1 and kAltF1.
namespace scan {
inline constexpr uint8_t kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104;
inline constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118, kCtrlHome = 119,
                         kCtrlPgUp = 132, kCtrlUp = 141, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147;
inline constexpr uint8_t kAltHome = 151, kAltUp = 152, kAltPgUp = 153, kAltLeft = 155, kAltRight = 157,
                         kAltEnd = 159, kAltDown = 160, kAltPgDn = 161, kAltIns = 162, kAltDel = 163;
}  // namespace scan

// What the kitty keyboard protocol reports of a key; every other key a
// terminal sends is a press.
enum class KeyAction : uint8_t { kPress, kRepeat, kRelease };

struct KeyEvent {
  Key key;   // as the console reads it; Key{} when it has no code for the combination
  Key base;  // the key without its modifiers
  KeyAction action = KeyAction::kPress;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

class KeyDecoder {
 public:
  // How long an Esc waits for the rest of a sequence before it counts alone.
  static constexpr uint64_t kEscWaitMilliseconds = 40;

  // Adds bytes read at `nowMs` and decodes what is complete.
  void Feed(std::string_view bytes, uint64_t nowMs);
  // Settles bytes whose wait has run out by `nowMs`: a lone Esc becomes the
  // Esc key, a cut-off sequence or character is dropped.
  void Expire(uint64_t nowMs);
  // When Expire must be called, while incomplete bytes are held.
  std::optional<uint64_t> Deadline() const;

  // Typed keys: presses and repeats that the console has a code for.
  bool HasKey();
  Key TakeKey();
  // The key TakeKey would give; only after HasKey.
  Key PeekKey() const { return keys_.front().key; }
  // Every event, releases and keys without a code among them.
  bool HasEvent() const { return !keys_.empty(); }
  KeyEvent TakeEvent();
  // Forgets held bytes and decoded keys.
  void Clear();
  // Forgets the decoded keys alone.
  void ClearKeys() { keys_.clear(); }

  // The terminal's replies to queries (ESC [ ? ... c, ESC P ... ESC \, ...),
  // read, in the order they came since the last call. A reply is never a
  // key: one that starts with an introducer no key has (ESC [ ?, ESC [ >, a
  // string's ESC P and the like) is held up to its end however slowly its
  // pieces arrive, and so is every ESC [ sequence while replies are
  // expected. A lone Esc is a key after its wait all the same.
  std::vector<TerminalReply> TakeReplies() { return std::exchange(replies_, {}); }
  // Whether the program has a query outstanding.
  void ExpectReplies(bool expected);

 private:
  enum class Step { kDone, kWait };
  void Decode(bool expired);
  Step DecodeOne(bool expired);
  Step DecodeEscape(bool expired);
  Step DecodeString(bool expired);
  Step DecodeUtf8(bool expired);
  void Drop(size_t count) {
    pending_.erase(0, count);
    replyHeld_ = false;
  }
  void Reply(size_t count) {
    replies_.push_back(ReadReply(std::string_view(pending_).substr(0, count)));
    Drop(count);
  }
  void Push(Key key) { keys_.push_back({key, key, KeyAction::kPress}); }
  void Push(const KeyEvent& event) { keys_.push_back(event); }

  std::string pending_;
  uint64_t pendingSince_ = 0;
  // Inside a sequence too long to hold, since the bytes that came at
  // `skippingSince_`.
  bool skipping_ = false;
  uint64_t skippingSince_ = 0;
  // What is skipped, or held, is a reply: it ends with its final byte, not
  // with a pause.
  bool skippingReply_ = false;
  bool replyHeld_ = false;
  bool repliesExpected_ = false;
  // Inside a string reply too long to hold, up to its ST or BEL.
  bool skippingString_ = false;
  std::vector<TerminalReply> replies_;
  std::deque<KeyEvent> keys_;
};

}  // namespace zyrak
