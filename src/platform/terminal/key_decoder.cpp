#include "platform/terminal/key_decoder.h"

#include <string>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak {
namespace {

// Longer "sequences" are noise; they are dropped rather than held. A
// terminal's reply to a query (DA1 lists many attributes) fits.
constexpr size_t kMaxSequence = 64;
// The same for string replies (DCS, OSC, APC), e.g. a terminal's version.
constexpr size_t kMaxString = 512;

constexpr Key Extended(uint8_t scanCode) { return Key{0, scanCode}; }
constexpr Key Ordinary(uint8_t code) { return Key{code, 0}; }

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
// ESC [ then one of these starts a reply (or a private sequence); no key does.
bool IsPrivateMarker(uint8_t b) { return b >= '<' && b <= '?'; }
bool IsFinal(uint8_t b) { return b >= 0x40 && b <= 0x7e; }

// The keys that end in the same letter after ESC [ and ESC O: the cursor
// keys, Home, End and F1-F4.
std::optional<Key> LetterKey(uint8_t final) {
  switch (final) {
    case 'A':
      return Extended(scan::kUp);
    case 'B':
      return Extended(scan::kDown);
    case 'C':
      return Extended(scan::kRight);
    case 'D':
      return Extended(scan::kLeft);
    case 'H':
      return Extended(scan::kHome);
    case 'F':
      return Extended(scan::kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Extended(static_cast<uint8_t>(scan::kF1 + (final - 'P')));
    default:
      return std::nullopt;
  }
}

// Modifier bits as xterm numbers them, less one: ESC [ 1 ; 5 C is Ctrl+Right.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// The key a modifier makes of `key`, as the PC keyboard reports it: F1-F10
// with Shift, Ctrl or Alt, and the cursor and editing keys with Ctrl or Alt,
// are keys of their own; Alt wins over Ctrl, Ctrl over Shift, Meta counts as
// Alt. The keyboard has no code for Shift with a cursor or editing key:
// nothing, rather than the plain key.
std::optional<Key> WithModifiers(Key key, int modifiers) {
  if (modifiers == 0) return key;
  const bool alt = (modifiers & (kAlt | kMeta)) != 0;
  const bool ctrl = (modifiers & kCtrl) != 0;
  if (key.scan >= scan::kF1 && key.scan <= scan::kF10) {
    const uint8_t first = alt ? scan::kAltF1 : ctrl ? scan::kCtrlF1 : scan::kShiftF1;
    return Extended(static_cast<uint8_t>(first + (key.scan - scan::kF1)));
  }
  struct Modified {
    uint8_t plain, ctrl, alt;
  };
  static constexpr Modified kModified[] = {
      {scan::kHome, scan::kCtrlHome, scan::kAltHome},    {scan::kUp, scan::kCtrlUp, scan::kAltUp},
      {scan::kPgUp, scan::kCtrlPgUp, scan::kAltPgUp},    {scan::kLeft, scan::kCtrlLeft, scan::kAltLeft},
      {scan::kRight, scan::kCtrlRight, scan::kAltRight}, {scan::kEnd, scan::kCtrlEnd, scan::kAltEnd},
      {scan::kDown, scan::kCtrlDown, scan::kAltDown},    {scan::kPgDn, scan::kCtrlPgDn, scan::kAltPgDn},
      {scan::kIns, scan::kCtrlIns, scan::kAltIns},       {scan::kDel, scan::kCtrlDel, scan::kAltDel},
  };
  if (!alt && !ctrl) return std::nullopt;
  for (const Modified& m : kModified)
    if (m.plain == key.scan) return Extended(alt ? m.alt : m.ctrl);
  return std::nullopt;
}

// The modifier bits of a parameter such as the 5 of ESC [ 1 ; 5 C; 0 and 1
// mean none.
int ModifierBits(int parameter) { return parameter > 1 ? (parameter - 1) & 0x0f : 0; }

// The key of ESC [ ... final, or nothing for sequences we do not know. The
// parameters are a key number and a modifier (ESC [ 1 ; 5 A, ESC [ 11 ; 2 ~).
std::optional<Key> CsiKey(std::string_view params, uint8_t final) {
  if (!params.empty() && !IsDigit(params[0]) && params[0] != ';')
    return std::nullopt;  // a reply, ESC [ ? ...
  int numbers[2] = {0, 0};
  size_t count = 0;
  for (char c : params) {
    if (c == ';') {
      if (++count == 2) return std::nullopt;  // ESC [ 27 ; 5 ; 13 ~ and the like
    } else if (!IsDigit(c)) {
      return std::nullopt;
    } else if (numbers[count] < 1000) {
      numbers[count] = numbers[count] * 10 + (c - '0');  // no key has a number this long
    }
  }
  const int first = numbers[0];
  const int modifiers = ModifierBits(numbers[1]);
  if (auto key = LetterKey(final)) return WithModifiers(*key, modifiers);
  if (final >= 'a' && final <= 'd')  // rxvt: cursor keys with Shift
    return WithModifiers(*LetterKey(static_cast<uint8_t>(final - 'a' + 'A')), kShift);
  int suffixModifiers = 0;
  switch (final) {
    case '~':
      break;
    case '^':  // rxvt: with Ctrl
      suffixModifiers = kCtrl;
      break;
    case '@':  // rxvt: with Ctrl and Shift
      suffixModifiers = kCtrl | kShift;
      break;
    case '$':  // rxvt: with Shift
      suffixModifiers = kShift;
      break;
    default:
      return std::nullopt;
  }
  std::optional<Key> key;
  switch (first) {
    case 1:
    case 7:
      key = Extended(scan::kHome);
      break;
    case 2:
      key = Extended(scan::kIns);
      break;
    case 3:
      key = Extended(scan::kDel);
      break;
    case 4:
    case 8:
      key = Extended(scan::kEnd);
      break;
    case 5:
      key = Extended(scan::kPgUp);
      break;
    case 6:
      key = Extended(scan::kPgDn);
      break;
    default:
      if (first >= 11 && first <= 15) key = Extended(static_cast<uint8_t>(scan::kF1 + (first - 11)));
      if (first >= 17 && first <= 21) key = Extended(static_cast<uint8_t>(scan::kF1 + 5 + (first - 17)));
      break;
  }
  if (!key) return std::nullopt;
  return WithModifiers(*key, modifiers | suffixModifiers);
}

// The key of ESC O [modifier] final: cursor keys and F1-F4 in application
// mode (ESC O 2 P is Shift+F1), and the keypad in application mode.
std::optional<Key> Ss3Key(std::string_view params, uint8_t final) {
  int modifier = 0;
  for (char c : params) {
    if (!IsDigit(c)) return std::nullopt;
    if (modifier < 1000) modifier = modifier * 10 + (c - '0');
  }
  if (auto key = LetterKey(final)) return WithModifiers(*key, ModifierBits(modifier));
  if (!params.empty()) return std::nullopt;
  if (final >= 'a' && final <= 'd')  // rxvt: cursor keys with Ctrl
    return WithModifiers(*LetterKey(static_cast<uint8_t>(final - 'a' + 'A')), kCtrl);
  switch (final) {
    case 'M':
      return Ordinary(keycode::kEnter);
    case 'X':
      return Ordinary('=');
    default:
      break;
  }
  if (final >= 'j' && final <= 'o') return Ordinary(static_cast<uint8_t>("*+,-./"[final - 'j']));
  if (final >= 'p' && final <= 'y') return Ordinary(static_cast<uint8_t>('0' + (final - 'p')));
  return std::nullopt;
}

// The key a kitty keyboard protocol number stands for in ESC [ number u:
// a Unicode code point, or one of the protocol's own numbers for keypad keys.
std::optional<Key> KittyCodeKey(int code) {
  switch (code) {
    case 13:
    case 57414:  // keypad Enter
      return Ordinary(keycode::kEnter);
    case 27:
      return Ordinary(keycode::kEsc);
    case 8:
    case 127:
      return Ordinary(keycode::kBackspace);
    case 57417:
      return Extended(scan::kLeft);
    case 57418:
      return Extended(scan::kRight);
    case 57419:
      return Extended(scan::kUp);
    case 57420:
      return Extended(scan::kDown);
    default:
      break;
  }
  if (code >= 57399 && code <= 57408) return Ordinary(static_cast<uint8_t>('0' + (code - 57399)));
  if (code < 32 || code >= 57344) return std::nullopt;  // the protocol's other keys (modifiers, media)
  const int cp = UnicodeToCp865(static_cast<char32_t>(code));
  if (cp <= 0) return std::nullopt;
  return Ordinary(static_cast<uint8_t>(cp));
}

// A key in the kitty keyboard protocol's form: ESC [ code[:alternates]
// [; modifiers[:event]] u, or the legacy forms ESC [ 1 ; modifiers:event A
// and ESC [ number ; modifiers:event ~ with an event type (2 repeat,
// 3 release).
std::optional<KeyEvent> KittyKey(std::string_view params, uint8_t final) {
  if (!params.empty() && !IsDigit(params[0]) && params[0] != ';') return std::nullopt;  // a reply
  // fields[f][s]: sub-parameter s of field f.
  int fields[3][2] = {{1, 0}, {1, 1}, {0, 0}};
  bool given[3][2] = {};
  size_t f = 0, sub = 0;
  for (char c : params) {
    if (c == ';') {
      if (++f == 3) break;  // the text field and beyond: not asked for
      sub = 0;
    } else if (c == ':') {
      ++sub;
    } else if (!IsDigit(c)) {
      return std::nullopt;
    } else if (sub < 2) {
      int& n = fields[f][sub];
      if (!given[f][sub]) n = 0, given[f][sub] = true;
      if (n < 1000000) n = n * 10 + (c - '0');
    }
  }
  const int code = fields[0][0], modifiers = ModifierBits(fields[1][0]), event = fields[1][1];
  std::optional<Key> base;
  if (final == 'u') {
    base = KittyCodeKey(code);
  } else {
    base = CsiKey(std::to_string(code), final);
  }
  if (!base) return std::nullopt;
  KeyEvent out;
  out.base = *base;
  out.action = event == 2 ? KeyAction::kRepeat : event == 3 ? KeyAction::kRelease : KeyAction::kPress;
  if (base->code != 0) {
    // Ctrl and Alt with an ordinary key make no key the screens read; Ctrl-L
    // (draw the screen anew) is its control code, as without the protocol.
    if (modifiers == kCtrl && base->code == 'l') {
      out.key = Ordinary(0x0c);
    } else {
      out.key = (modifiers & (kCtrl | kAlt | kMeta)) != 0 ? Key{} : *base;
    }
  } else {
    out.key = WithModifiers(*base, modifiers).value_or(Key{});
  }
  return out;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, uint64_t nowMs) {
  if (bytes.empty()) return;
  if (skipping_) skippingSince_ = nowMs;
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(bytes);
  const size_t total = pending_.size();
  Decode(false);
  // Only one incomplete key is ever held: bytes still held after others were
  // taken arrived now, not earlier.
  if (!pending_.empty() && pending_.size() != total) pendingSince_ = nowMs;
}

void KeyDecoder::Expire(uint64_t nowMs) {
  if (!pending_.empty() && !replyHeld_ && nowMs >= pendingSince_ + kEscWaitMilliseconds) Decode(true);
  // A sequence that stops without its final byte: what is typed next is a key.
  if (skipping_ && !skippingReply_ && pending_.empty() && nowMs >= skippingSince_ + kEscWaitMilliseconds)
    skipping_ = false;
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  if (replyHeld_) return std::nullopt;
  if (!pending_.empty()) return pendingSince_ + kEscWaitMilliseconds;
  if (skipping_ && !skippingReply_) return skippingSince_ + kEscWaitMilliseconds;
  return std::nullopt;
}

bool KeyDecoder::HasKey() {
  while (!keys_.empty() && (keys_.front().action == KeyAction::kRelease || keys_.front().key == Key{}))
    keys_.pop_front();
  return !keys_.empty();
}

Key KeyDecoder::TakeKey() {
  HasKey();
  const Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

KeyEvent KeyDecoder::TakeEvent() {
  const KeyEvent event = keys_.front();
  keys_.pop_front();
  return event;
}

void KeyDecoder::Clear() {
  pending_.clear();
  keys_.clear();
  skipping_ = skippingReply_ = replyHeld_ = skippingString_ = false;
}

void KeyDecoder::ExpectReplies(bool expected) {
  repliesExpected_ = expected;
  // An ESC [ sequence held only because a reply might be coming is a reply
  // cut off once none is: dropped. (One with a reply's own introducer stays
  // held.)
  if (!expected && replyHeld_ && pending_.size() >= 2 && pending_[1] == '[' &&
      (pending_.size() == 2 || !IsPrivateMarker(static_cast<uint8_t>(pending_[2]))))
    Drop(pending_.size());
}

void KeyDecoder::Decode(bool expired) {
  while (!pending_.empty())
    if (DecodeOne(expired) == Step::kWait) return;
}

KeyDecoder::Step KeyDecoder::DecodeOne(bool expired) {
  const auto b = static_cast<uint8_t>(pending_[0]);
  if (skipping_) {
    if (b >= 0x20 && b <= 0x7e) {
      Drop(1);
      skipping_ = b < 0x40;  // a parameter or intermediate; a final byte ends it
      return Step::kDone;
    }
    skipping_ = false;  // a control byte or a new key cuts it; read it anew
  }
  if (skippingString_) {
    if (b == '\a') {
      Drop(1);
      skippingString_ = false;
      return Step::kDone;
    }
    if (b != keycode::kEsc && (b >= 0x20 || b == '\t')) {
      Drop(1);
      return Step::kDone;
    }
    skippingString_ = false;  // its ST (ESC \), or a control byte that cuts it: read anew
  }
  if (b == keycode::kEsc) return DecodeEscape(expired);
  if (b >= 0x80) return DecodeUtf8(expired);
  Drop(1);
  if (b == '\r' || b == '\n') {
    Push(Ordinary(keycode::kEnter));
  } else if (b == 0x7f || b == 0x08) {
    Push(Ordinary(keycode::kBackspace));
  } else if (b != 0) {  // NUL (Ctrl-Space) has no key: code 0 means "extended"
    Push(Ordinary(b));
  }
  return Step::kDone;
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool expired) {
  const size_t size = pending_.size();
  if (size == 1) {
    if (!expired) return Step::kWait;
    Drop(1);
    Push(Ordinary(keycode::kEsc));
    return Step::kDone;
  }
  const auto introducer = static_cast<uint8_t>(pending_[1]);
  if (introducer == 'P' || introducer == ']' || introducer == '_') return DecodeString(expired);
  if (introducer == '\\') {  // ST on its own: the end of a string reply cut short
    Drop(2);
    return Step::kDone;
  }
  if (introducer != '[' && introducer != 'O') {
    // Esc followed by anything else: Esc was a key of its own (or Alt, which
    // the program has no use for); the next byte is read anew.
    Drop(1);
    Push(Ordinary(keycode::kEsc));
    return Step::kDone;
  }
  if (size == 2) {
    if (!expired) return Step::kWait;
    if (introducer == '[' && repliesExpected_) {  // a reply may have been cut here
      replyHeld_ = true;
      return Step::kWait;
    }
    // Esc, then "[" or "O" typed quickly.
    Drop(2);
    Push(Ordinary(keycode::kEsc));
    Push(Ordinary(introducer));
    return Step::kDone;
  }

  size_t i = 2;
  if (introducer == '[' && pending_[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (size == 3) {
      if (!expired) return Step::kWait;
      Drop(3);
      return Step::kDone;
    }
    const auto f = static_cast<uint8_t>(pending_[3]);
    if (f >= 'A' && f <= 'E') {
      Drop(4);
      Push(Extended(static_cast<uint8_t>(scan::kF1 + (f - 'A'))));
    } else {
      Drop(f >= 0x20 && f < 0x7f ? 4 : 3);
    }
    return Step::kDone;
  }

  // Parameters and intermediates, then one final byte. rxvt ends its
  // Shift-modified keys with "$", which is otherwise an intermediate.
  const bool reply = introducer == '[' && IsPrivateMarker(static_cast<uint8_t>(pending_[2]));
  // Held to its final byte: what no key starts with, and while a reply is
  // expected every ESC [ sequence (ESC [ 6 ; 17 ; 9 t and ESC [ 6 ~ begin
  // alike).
  const bool holdToEnd = reply || (introducer == '[' && repliesExpected_);
  bool rxvtDollar = false;
  if (introducer == '[') {
    while (i < size) {
      const auto c = static_cast<uint8_t>(pending_[i]);
      // (A mode report such as ESC [ ? 80 ; 2 $ y, or ESC [ 80 ; 2 $ y
      // without its "?", is no key of rxvt's: those have one number.)
      if (c == '$' && i > 2 && IsDigit(pending_[i - 1]) && pending_[2] != '?' &&
          std::string_view(pending_).substr(2, i - 2).find(';') == std::string_view::npos) {
        rxvtDollar = true;
        break;
      }
      if (c < 0x20 || c > 0x3f) break;
      ++i;
    }
  } else {
    while (i < size && (IsDigit(pending_[i]) || pending_[i] == ';')) ++i;
  }
  if (i >= (reply ? kMaxString : kMaxSequence)) {
    // Noise too long to hold: its bytes are dropped as they come, up to and
    // with its final byte.
    Drop(i);
    skipping_ = true;
    skippingReply_ = holdToEnd;
    return Step::kDone;
  }
  if (i == size) {
    if (!expired) return Step::kWait;
    if (holdToEnd) {  // the rest of a reply is on its way, however late
      replyHeld_ = true;
      return Step::kWait;
    }
    Drop(size);  // cut off
    return Step::kDone;
  }
  const auto final = static_cast<uint8_t>(pending_[i]);
  if (!rxvtDollar && !IsFinal(final)) {
    Drop(i);  // a control byte cuts the sequence; read it anew
    return Step::kDone;
  }
  if (reply) {
    Reply(i + 1);
    return Step::kDone;
  }
  const std::string_view params = std::string_view(pending_).substr(2, i - 2);
  if (introducer == '[' && !rxvtDollar && (final == 'u' || params.find(':') != std::string_view::npos)) {
    const std::optional<KeyEvent> event = KittyKey(params, final);
    Drop(i + 1);
    if (event) Push(*event);
    return Step::kDone;
  }
  const std::optional<Key> key = introducer == '[' ? CsiKey(params, final) : Ss3Key(params, final);
  std::optional<Key> base;
  if (!key && introducer == '[' && !rxvtDollar) {
    // A combination the console has no code for (Shift+Right): still the
    // key itself is down.
    base = CsiKey(params.substr(0, params.find(';')), final);
  }
  if (!key && !base && introducer == '[') {
    Reply(i + 1);  // no key: a reply such as the cell size's ESC [ 6 ; h ; w t
    return Step::kDone;
  }
  Drop(i + 1);
  if (key) Push(*key);
  if (base) Push(KeyEvent{Key{}, *base, KeyAction::kPress});
  return Step::kDone;
}

// A terminal's string reply (DCS ESC P, OSC ESC ], APC ESC _), up to its
// ST (ESC \) or, for OSC, BEL: no key, swallowed whole. Once more than the
// introducer has come with the Esc, it is a reply and is waited for however
// long; ESC P alone that stays alone is Alt-P, dropped.
KeyDecoder::Step KeyDecoder::DecodeString(bool expired) {
  for (size_t i = 2; i < pending_.size(); ++i) {
    const auto c = static_cast<uint8_t>(pending_[i]);
    if (c == '\a') {
      Reply(i + 1);
      return Step::kDone;
    }
    if (c == keycode::kEsc) {
      if (i + 1 == pending_.size()) break;  // its ST may be coming
      if (pending_[i + 1] == '\\') {
        Reply(i + 2);
      } else {
        Drop(i);  // a new sequence cuts it; read that anew
      }
      return Step::kDone;
    }
    if (c < 0x20 && c != '\t') {
      Drop(i);  // a control byte cuts it; read it anew
      return Step::kDone;
    }
  }
  if (pending_.size() > kMaxString) {
    Drop(pending_.size());
    skippingString_ = true;
    return Step::kDone;
  }
  if (expired && pending_.size() == 2) {
    Drop(2);  // Alt with a letter: the program has no use for it
    return Step::kDone;
  }
  if (expired) replyHeld_ = true;
  return Step::kWait;
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(bool expired) {
  const Utf8Char decoded = DecodeUtf8Char(pending_);
  if (decoded.status == Utf8Status::kIncomplete && !expired) return Step::kWait;
  Drop(decoded.length);  // a broken sequence: the byte that broke it is read anew
  if (decoded.status != Utf8Status::kOk) return Step::kDone;
  const int code = UnicodeToCp865(decoded.ch);
  if (code > 0) Push(Ordinary(static_cast<uint8_t>(code)));
  return Step::kDone;
}

}  // namespace zyrak
