#include "platform/terminal/terminal_probe.h"

#include <algorithm>
#include <vector>

namespace zyrak {
namespace {

constexpr char kEsc = '\x1b';

std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  int n = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      if (n < 100000) n = n * 10 + (c - '0');
      any = true;
    } else if (c == ';' || c == ':') {
      numbers.push_back(any ? n : 0);
      n = 0;
      any = false;
    }
  }
  if (any) numbers.push_back(n);
  return numbers;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Terminals that draw 24-bit SGR colours, as XTVERSION names them.
bool NamesDirectColour(std::string_view name) {
  for (std::string_view known :
       {"XTerm(", "kitty(", "WezTerm", "foot(", "iTerm2", "mintty", "contour", "Konsole"})
    if (StartsWith(name, known)) return true;
  return false;
}

void OnDa1(std::string_view params, TerminalReplies& replies) {
  replies.answered = true;
  const std::vector<int> numbers = Numbers(params);
  for (size_t i = 1; i < numbers.size(); ++i)
    if (numbers[i] == 4) replies.sixel = true;
}

void OnDa2(std::string_view params, TerminalReplies& replies) {
  const std::vector<int> numbers = Numbers(params);
  if (numbers.size() < 2) return;
  // xterm (41) has had direct colour since patch 282; VTE (65) since 0.36.
  if ((numbers[0] == 41 && numbers[1] >= 282) || (numbers[0] == 65 && numbers[1] >= 3600))
    replies.directColour = true;
}

void OnString(char introducer, std::string_view body, TerminalReplies& replies) {
  if (introducer != 'P') return;  // APC and OSC replies carry nothing asked for
  if (StartsWith(body, ">|")) {
    replies.name = std::string(body.substr(2));
    if (NamesDirectColour(replies.name)) replies.directColour = true;
    if (StartsWith(replies.name, "kitty(")) replies.kitty = true;
  } else if (StartsWith(body, "1$r")) {
    // The SGR read back: a terminal that kept 1,2,3 as a colour draws 24 bits.
    const std::string_view sgr = body.substr(3);
    for (std::string_view kept : {":1:2:3", ";1;2;3"})
      if (sgr.find(kept) != std::string_view::npos) replies.directColour = true;
  }
}

// XTSMGRAPHICS about sixel geometry: 2 ; status ; width ; height, status 0
// for success. The current size (xterm: the window's, within the maximum)
// and the maximum come alike; the larger is the maximum, which holds after
// the window grows.
void OnGraphicsSize(std::string_view params, TerminalReplies& replies) {
  const std::vector<int> n = Numbers(params);
  if (n.size() != 4 || n[1] != 0 || n[2] <= 0 || n[3] <= 0) return;
  replies.sixelMaxWidth = std::max(replies.sixelMaxWidth, n[2]);
  replies.sixelMaxHeight = std::max(replies.sixelMaxHeight, n[3]);
}

}  // namespace

std::string ProbeQueries(bool withStringQuery) {
  std::string q = "\x1b[>q\x1b[>c\x1b[16t\x1b[?80$p\x1b[?2;1;0S\x1b[?2;4;0S";
  if (withStringQuery) q += "\x1b[38;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m\x1b[?u";
  q += "\x1b[c";
  return q;
}

TerminalReplies ParseTerminalReplies(std::string_view bytes, std::string& keys) {
  TerminalReplies replies;
  ReadTerminalReplies(bytes, replies, keys);
  return replies;
}

void ReadTerminalReplies(std::string_view bytes, TerminalReplies& replies, std::string& keys) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] != kEsc || i + 1 >= bytes.size()) {
      keys += bytes[i++];
      continue;
    }
    const char introducer = bytes[i + 1];
    if (introducer == '[') {
      size_t end = i + 2;
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
             static_cast<unsigned char>(bytes[end]) <= 0x3f)
        ++end;
      if (end >= bytes.size()) {
        keys.append(bytes.substr(i));
        break;
      }
      const std::string_view params = bytes.substr(i + 2, end - i - 2);
      const char final = bytes[end];
      bool reply = true;
      if (final == 'c' && StartsWith(params, "?")) {
        OnDa1(params.substr(1), replies);
      } else if (final == 'c' && StartsWith(params, ">")) {
        OnDa2(params.substr(1), replies);
      } else if (final == 'y' && StartsWith(params, "?80;") && params.ends_with("$")) {
        const std::vector<int> n = Numbers(params);
        if (n.size() == 2 && (n[1] == 1 || n[1] == 3)) replies.sixelDisplayMode = true;
        if (n.size() == 2 && (n[1] == 2 || n[1] == 4)) replies.sixelDisplayMode = false;
      } else if (final == 'u' && StartsWith(params, "?")) {
        replies.keyEvents = true;  // ESC [ ? flags u: the keyboard protocol's current flags
      } else if (final == 'S' && StartsWith(params, "?2;")) {
        OnGraphicsSize(params.substr(1), replies);
      } else if (final == 'S' && StartsWith(params, "?")) {
        // the reply to another XTSMGRAPHICS item, or a refusal
      } else if (final == 't' && StartsWith(params, "6;")) {
        const std::vector<int> n = Numbers(params);
        if (n.size() == 3 && n[1] > 0 && n[2] > 0 && n[1] < 1000 && n[2] < 1000) {
          replies.cellHeight = n[1];
          replies.cellWidth = n[2];
        }
      } else {
        reply = false;
      }
      if (!reply) keys.append(bytes.substr(i, end + 1 - i));
      i = end + 1;
    } else if (introducer == 'P' || introducer == '_' || introducer == ']') {
      const size_t st = bytes.find("\x1b\\", i + 2);
      const size_t bel = introducer == ']' ? bytes.find('\a', i + 2) : std::string_view::npos;
      const size_t end = std::min(st, bel);
      if (end == std::string_view::npos) break;  // cut off: nothing of it is a key
      OnString(introducer, bytes.substr(i + 2, end - i - 2), replies);
      i = end + (end == bel ? 1 : 2);
    } else {
      keys += bytes[i++];
    }
  }
}

}  // namespace zyrak
