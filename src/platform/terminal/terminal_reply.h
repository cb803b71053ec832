// The terminal's answers to the program's queries, as the key decoder finds
// them among the keys: each one whole, read into what it says.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zyrak {

// DA1, ESC [ ? class ; attributes c: 4 among the attributes is sixel.
struct DeviceAttributes {
  std::vector<int> attributes;  // the class first
};
// DA2, ESC [ > kind ; version ; cartridge c.
struct SecondaryAttributes {
  int kind = 0, version = 0;
};
// ESC [ 6 ; height ; width t: the pixels of a character cell.
struct CellSize {
  int width = 0, height = 0;
};
// XTSMGRAPHICS, ESC [ ? item ; status ; values S: item 1 is the colour
// registers, 2 the sixel image size; status 0 is success.
struct GraphicsAttribute {
  int item = 0, status = 0;
  std::vector<int> values;
};
// DECRPM, ESC [ ? mode ; value $ y (a DEC private mode) or ESC [ mode ;
// value $ y: value 1 set, 2 reset, 3 permanently set, 4 permanently reset,
// 0 unknown.
struct ModeReport {
  bool privateMode = true;
  int mode = 0, value = 0;
};
// The kitty keyboard protocol's current flags, ESC [ ? flags u.
struct KeyboardFlags {
  int flags = 0;
};
// XTVERSION, ESC P > | name ESC \, e.g. "XTerm(379)".
struct TerminalName {
  std::string name;
};
// DECRQSS, ESC P valid $ r setting ESC \: a setting read back.
struct StatusString {
  bool valid = false;
  std::string setting;
};
// Any other reply (OSC, APC, a CSI nobody asked for): no key, and nothing
// the program follows.
struct OtherReply {};

using ReplyContent = std::variant<OtherReply, DeviceAttributes, SecondaryAttributes, CellSize,
                                  GraphicsAttribute, ModeReport, KeyboardFlags, TerminalName, StatusString>;

struct TerminalReply {
  ReplyContent what;
  std::string sequence;  // as it came
};

// What a whole reply sequence (ESC [ ..., ESC P ... ESC \, ESC ] ... BEL)
// says.
TerminalReply ReadReply(std::string_view sequence);

// The sequence with its control bytes written out ("CSI ?6c", "DCS >|XTerm(379)
// ST"), as a bug report quotes it; cut after kMaxVisibleBytes.
inline constexpr size_t kMaxVisibleBytes = 120;
std::string VisibleSequence(std::string_view sequence);

}  // namespace zyrak
