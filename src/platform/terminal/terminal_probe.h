// Asking the terminal what it is: the environment says little (xterm sets no
// COLORTERM and names no sixel), so a few queries go out at start-up and the
// answers tell sixel graphics and its largest image, direct colour, kitty and
// the size of a cell. The last query is DA1, which every terminal answers:
// its reply ends the wait, and a short timeout ends it for one that answers
// nothing. The program does not wait for them: the answers are read among
// the keys as they come (the key decoder hands them over) and acted on then.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zyrak {

struct TerminalReplies {
  bool answered = false;      // the DA1 reply came
  bool sixel = false;         // DA1 lists attribute 4
  bool directColour = false;  // the terminal named itself, or kept a 24-bit SGR
  bool kitty = false;         // it named itself kitty
  bool keyEvents = false;     // it reports key presses, repeats and releases (kitty keyboard protocol)
  std::string name;           // XTVERSION, e.g. "XTerm(379)"
  int cellWidth = 0;          // pixels of a character cell; 0 when not told
  int cellHeight = 0;
  // Sixel display mode (DEC private mode 80) as the terminal had it, when it
  // says; it is put back after a picture.
  std::optional<bool> sixelDisplayMode;
  // The largest sixel image the terminal draws (XTSMGRAPHICS: the maximum,
  // or the current size where only that is told); 0 when not told.
  int sixelMaxWidth = 0;
  int sixelMaxHeight = 0;
};

// The queries: XTVERSION, DA2, cell size in pixels, the state of sixel
// display mode (DECRQM), the current and the largest sixel image size
// (XTSMGRAPHICS, with all three parameters or xterm answers nothing), a
// DECRQSS read-back of a
// 24-bit SGR and the kitty keyboard protocol's flags (both left out where
// `withStringQuery` is false: the Linux console would print the first), then
// DA1.
std::string ProbeQueries(bool withStringQuery);

// Reads the replies out of what the terminal sent; `keys` gets the bytes that
// are not replies (keys typed meanwhile), in order.
TerminalReplies ParseTerminalReplies(std::string_view bytes, std::string& keys);
// The same, adding what `bytes` tell to `replies`.
void ReadTerminalReplies(std::string_view bytes, TerminalReplies& replies, std::string& keys);

}  // namespace zyrak
