/*
 * Turns one whole escape sequence into a typed value, and separately into printable text.
 * ReadReply strips the opening and closing bytes and goes by the second byte: a CSI body passes to
 * ReadCsi, which picks the type from the final byte, the marker and the count of numbers, while a
 * DCS body is told by its first bytes. What fits no case stays OtherReply, with the sequence kept
 * beside it, so there is no error to handle.
 */
#include "platform/terminal/terminal_reply.h"

#include <cstdio>

namespace zyrak {
namespace {

// The numbers of a parameter list such as "63;1;2;4" (an empty one counts
// as 0); sub-parameters after ":" count as numbers of their own.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  int n = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      // Digits past the sixth significant one are dropped, so the int cannot overflow: "1234567"
      // gives 123456.
      if (n < 100000) n = n * 10 + (c - '0');
      any = true;
    } else if (c == ';' || c == ':') {
      numbers.push_back(any ? n : 0);
      n = 0;
      any = false;
    }
  }
  // An empty last parameter adds nothing: "1;" gives {1}, but ";1" gives {0, 1}.
  if (any) numbers.push_back(n);
  return numbers;
}

bool OnlyNumbers(std::string_view params) {
  for (char c : params)
    if ((c < '0' || c > '9') && c != ';' && c != ':') return false;
  return true;
}

ReplyContent ReadCsi(std::string_view body, char final) {
  const char marker = body.empty() ? '\0' : body[0];
  const bool marked = marker == '?' || marker == '>';
  std::string_view params = marked ? body.substr(1) : body;
  // The "$" before the final "y" is still at the end of the body and must go before OnlyNumbers,
  // which would refuse it.
  const bool mode = final == 'y' && params.ends_with('$');
  if (mode) params.remove_suffix(1);
  if (!OnlyNumbers(params)) return OtherReply{};
  const std::vector<int> n = Numbers(params);
  if (final == 'c' && marker == '?') return DeviceAttributes{n};
  if (final == 'c' && marker == '>')
    return SecondaryAttributes{n.size() > 0 ? n[0] : 0, n.size() > 1 ? n[1] : 0};
  if (mode && marker != '>' && n.size() == 2) return ModeReport{marker == '?', n[0], n[1]};
  if (final == 'u' && marker == '?') return KeyboardFlags{n.empty() ? 0 : n[0]};
  if (final == 'S' && marker == '?' && n.size() >= 2)
    return GraphicsAttribute{n[0], n[1], std::vector<int>(n.begin() + 2, n.end())};
  // Height comes before width: "6;20;10" gives width 10, height 20.
  if (final == 't' && !marked && n.size() == 3 && n[0] == 6) return CellSize{n[2], n[1]};
  return OtherReply{};
}

}  // namespace

TerminalReply ReadReply(std::string_view sequence) {
  TerminalReply reply{OtherReply{}, std::string(sequence)};
  // Three bytes at least, so that the size - 3 below cannot wrap around.
  if (sequence.size() < 3 || sequence[0] != '\x1b') return reply;
  if (sequence[1] == '[') {
    reply.what = ReadCsi(sequence.substr(2, sequence.size() - 3), sequence.back());
  } else if (sequence[1] == 'P' && sequence.ends_with("\x1b\\")) {
    // "ESC P" and the closing "ESC \" cannot overlap, so there are at least four bytes here.
    const std::string_view body = sequence.substr(2, sequence.size() - 4);
    if (body.starts_with(">|")) {
      reply.what = TerminalName{std::string(body.substr(2))};
    } else if (body.size() >= 3 && body.substr(1, 2) == "$r") {
      reply.what = StatusString{body[0] == '1', std::string(body.substr(3))};
    }
  }
  return reply;
}

std::string VisibleSequence(std::string_view whole) {
  const std::string_view sequence = whole.substr(0, kMaxVisibleBytes);
  std::string out;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const auto c = static_cast<unsigned char>(sequence[i]);
    if (!out.empty()) out += ' ';
    if (c == 0x1b) {
      // The ++i takes the second byte of the pair too; an ESC cut off from its partner by the
      // limit shows as "ESC".
      out += i + 1 < sequence.size() && sequence[i + 1] == '['    ? (++i, "CSI")
             : i + 1 < sequence.size() && sequence[i + 1] == 'P'  ? (++i, "DCS")
             : i + 1 < sequence.size() && sequence[i + 1] == '\\' ? (++i, "ST")
                                                                  : "ESC";
    } else if (c == 0x07) {
      out += "BEL";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      // A run of printable bytes stays together: "XTerm(379)", "63;1;2".
      size_t end = i;
      while (end < sequence.size() && static_cast<unsigned char>(sequence[end]) >= 0x20 &&
             static_cast<unsigned char>(sequence[end]) < 0x7f)
        ++end;
      out.append(sequence, i, end - i);
      // One short of the end, since the loop's own ++i follows.
      i = end - 1;
    }
  }
  if (whole.size() > sequence.size()) out += " ...";
  return out;
}

}  // namespace zyrak
