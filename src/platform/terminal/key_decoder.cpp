#include "platform/terminal/key_decoder.h"

#include "platform/cp865.h"

namespace zyrak {
namespace {

constexpr uint8_t kEsc = 0x1b;
// Longer "sequences" are noise; they are dropped rather than held. A
// terminal's reply to a query (DA1 lists many attributes) fits.
constexpr size_t kMaxSequence = 64;
// The same for string replies (DCS, OSC, APC), e.g. a terminal's version.
constexpr size_t kMaxString = 512;

constexpr Key Extended(uint8_t scanCode) { return Key{0, scanCode}; }
constexpr Key Ordinary(uint8_t code) { return Key{code, 0}; }

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
bool IsFinal(uint8_t b) { return b >= 0x40 && b <= 0x7e; }

// The keys that end in the same letter after ESC [ and ESC O: the cursor
// keys (lower case from rxvt with a modifier), Home, End and F1-F4.
std::optional<Key> LetterKey(uint8_t final) {
  switch (final) {
    case 'A':
    case 'a':
      return Extended(scan::kUp);
    case 'B':
    case 'b':
      return Extended(scan::kDown);
    case 'C':
    case 'c':
      return Extended(scan::kRight);
    case 'D':
    case 'd':
      return Extended(scan::kLeft);
    case 'H':
      return Extended(scan::kHome);
    case 'F':
      return Extended(scan::kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':  // also xterm's F1-F4 with modifiers, ESC [ 1 ; 2 P
      return Extended(static_cast<uint8_t>(scan::kF1 + (final - 'P')));
    default:
      return std::nullopt;
  }
}

// The key of ESC [ ... final, or nothing for sequences we do not know. The
// modifiers after the first parameter (ESC [ 1 ; 5 A) are ignored.
std::optional<Key> CsiKey(std::string_view params, uint8_t final) {
  if (!params.empty() && !IsDigit(params[0]) && params[0] != ';')
    return std::nullopt;  // a reply, ESC [ ? ...
  for (char c : params)
    if (!IsDigit(c) && c != ';') return std::nullopt;
  int first = 0;
  for (size_t i = 0; i < params.size() && IsDigit(params[i]) && first < 1000; ++i)
    first = first * 10 + (params[i] - '0');  // no key has a number this long
  if (auto key = LetterKey(final)) return key;
  switch (final) {
    case '~':
    case '^':  // rxvt: with Ctrl
    case '@':  // rxvt: with Ctrl and Shift
    case '$':  // rxvt: with Shift
      switch (first) {
        case 1:
        case 7:
          return Extended(scan::kHome);
        case 2:
          return Extended(scan::kIns);
        case 3:
          return Extended(scan::kDel);
        case 4:
        case 8:
          return Extended(scan::kEnd);
        case 5:
          return Extended(scan::kPgUp);
        case 6:
          return Extended(scan::kPgDn);
        default:
          break;
      }
      if (first >= 11 && first <= 15) return Extended(static_cast<uint8_t>(scan::kF1 + (first - 11)));
      if (first >= 17 && first <= 21) return Extended(static_cast<uint8_t>(scan::kF1 + 5 + (first - 17)));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The key of ESC O final (cursor keys and F1-F4 in application mode, and the
// keypad in application mode).
std::optional<Key> Ss3Key(uint8_t final) {
  if (auto key = LetterKey(final)) return key;
  switch (final) {
    case 'M':
      return Ordinary(13);
    case 'X':
      return Ordinary('=');
    default:
      break;
  }
  if (final >= 'j' && final <= 'o') return Ordinary(static_cast<uint8_t>("*+,-./"[final - 'j']));
  if (final >= 'p' && final <= 'y') return Ordinary(static_cast<uint8_t>('0' + (final - 'p')));
  return std::nullopt;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, uint64_t nowMs) {
  if (bytes.empty()) return;
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(bytes);
  const size_t total = pending_.size();
  Decode(false);
  // Only one incomplete key is ever held: bytes still held after others were
  // taken arrived now, not earlier.
  if (!pending_.empty() && pending_.size() != total) pendingSince_ = nowMs;
}

void KeyDecoder::Expire(uint64_t nowMs) {
  if (!pending_.empty() && nowMs >= pendingSince_ + kEscWaitMilliseconds) Decode(true);
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return pendingSince_ + kEscWaitMilliseconds;
}

Key KeyDecoder::TakeKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Clear() {
  pending_.clear();
  keys_.clear();
}

void KeyDecoder::Decode(bool expired) {
  while (!pending_.empty())
    if (DecodeOne(expired) == Step::kWait) return;
}

KeyDecoder::Step KeyDecoder::DecodeOne(bool expired) {
  const auto b = static_cast<uint8_t>(pending_[0]);
  if (b == kEsc) return DecodeEscape(expired);
  if (b >= 0x80) return DecodeUtf8(expired);
  Drop(1);
  if (b == '\r' || b == '\n') {
    Push(Ordinary(13));
  } else if (b == 0x7f || b == 0x08) {
    Push(Ordinary(8));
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
    Push(Ordinary(27));
    return Step::kDone;
  }
  const auto introducer = static_cast<uint8_t>(pending_[1]);
  if (introducer == 'P' || introducer == ']' || introducer == '_') return DecodeString(expired);
  if (introducer != '[' && introducer != 'O') {
    // Esc followed by anything else: Esc was a key of its own (or Alt, which
    // the program has no use for); the next byte is read anew.
    Drop(1);
    Push(Ordinary(27));
    return Step::kDone;
  }
  if (size == 2) {
    if (!expired) return Step::kWait;
    // Esc, then "[" or "O" typed quickly.
    Drop(2);
    Push(Ordinary(27));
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
  bool rxvtDollar = false;
  if (introducer == '[') {
    while (i < size) {
      const auto c = static_cast<uint8_t>(pending_[i]);
      // (A reply such as DECRQM's ESC [ ? 80 ; 2 $ y is no key of rxvt's.)
      if (c == '$' && i > 2 && IsDigit(pending_[i - 1]) && pending_[2] != '?') {
        rxvtDollar = true;
        break;
      }
      if (c < 0x20 || c > 0x3f) break;
      ++i;
    }
  } else {
    while (i < size && (IsDigit(pending_[i]) || pending_[i] == ';')) ++i;
  }
  if (i >= kMaxSequence) {
    Drop(i);
    return Step::kDone;
  }
  if (i == size) {
    if (!expired) return Step::kWait;
    Drop(size);  // cut off
    return Step::kDone;
  }
  const auto final = static_cast<uint8_t>(pending_[i]);
  if (!rxvtDollar && !IsFinal(final)) {
    Drop(i);  // a control byte cuts the sequence; read it anew
    return Step::kDone;
  }
  const std::optional<Key> key =
      introducer == '[' ? CsiKey(std::string_view(pending_).substr(2, i - 2), final) : Ss3Key(final);
  Drop(i + 1);
  if (key) Push(*key);
  return Step::kDone;
}

// A terminal's string reply (DCS ESC P, OSC ESC ], APC ESC _), up to its
// ST (ESC \) or, for OSC, BEL: no key, swallowed whole.
KeyDecoder::Step KeyDecoder::DecodeString(bool expired) {
  const char introducer = pending_[1];
  for (size_t i = 2; i < pending_.size(); ++i) {
    if (introducer == ']' && pending_[i] == '\a') {
      Drop(i + 1);
      return Step::kDone;
    }
    if (pending_[i] == '\x1b' && i + 1 < pending_.size() && pending_[i + 1] == '\\') {
      Drop(i + 2);
      return Step::kDone;
    }
  }
  if (expired || pending_.size() > kMaxString) {
    Drop(pending_.size());  // cut off, or Alt with a letter: the program has no use for either
    return Step::kDone;
  }
  return Step::kWait;
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(bool expired) {
  const auto lead = static_cast<uint8_t>(pending_[0]);
  size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    cp = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    cp = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    Drop(1);
    return Step::kDone;
  }
  for (size_t i = 1; i < length; ++i) {
    if (i == pending_.size()) {
      if (!expired) return Step::kWait;
      Drop(i);
      return Step::kDone;
    }
    const auto c = static_cast<uint8_t>(pending_[i]);
    if ((c & 0xc0) != 0x80) {
      Drop(i);  // broken; the byte that broke it is read anew
      return Step::kDone;
    }
    cp = (cp << 6) | (c & 0x3f);
  }
  Drop(length);
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return Step::kDone;
  const int code = UnicodeToCp865(cp);
  if (code > 0) Push(Ordinary(static_cast<uint8_t>(code)));
  return Step::kDone;
}

}  // namespace zyrak
