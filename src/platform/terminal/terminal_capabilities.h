// What the terminal can do, in one record: resolved by one pure function
// from the environment, the terminfo entry and the terminal's answers, each
// field with the clue that decided it. `zyrak --terminal-info` prints it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/terminal/colour_depth.h"
#include "platform/terminal/console_font_map.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/terminfo.h"

namespace zyrak {

// The environment variables that tell about the terminal.
struct TerminalEnvironment {
  std::string term, colorterm;
  std::string termProgram;   // TERM_PROGRAM
  std::string lcTerminal;    // LC_TERMINAL (iTerm2's, which ssh passes on)
  bool kittyWindow = false;  // KITTY_WINDOW_ID set
  bool konsole = false;      // KONSOLE_VERSION set
  bool tmux = false;         // TMUX set
};

// A variable's value, or null where it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// What the process's own environment says, or `lookup`'s.
TerminalEnvironment ReadTerminalEnvironment();
TerminalEnvironment ReadTerminalEnvironment(const EnvironmentLookup& lookup);

struct TerminalCapabilities {
  ColourDepth colourDepth = ColourDepth::kAnsi16;
  std::string colourDepthWhy;
  PictureMode pictures = PictureMode::kSymbols;
  std::string picturesWhy;
  // The largest sixel image the terminal draws; 0 when not told.
  int sixelMaxWidth = 0, sixelMaxHeight = 0;
  std::string sixelLimitWhy;
  // Pixels of a character cell as the terminal answered; 0 when not told.
  int cellWidth = 0, cellHeight = 0;
  std::string cellWhy;
  // Key presses, repeats and releases (the kitty keyboard protocol).
  bool keyEvents = false;
  std::string keyEventsWhy;
  // Synchronized output (DEC private mode 2026): a frame wrapped in
  // ESC [ ? 2026 h ... ESC [ ? 2026 l is shown whole.
  bool synchronizedOutput = false;
  std::string synchronizedOutputWhy;
  // Sixel display mode (DEC private mode 80) as the terminal had it, when it
  // says; it is put back after a picture.
  std::optional<bool> sixelDisplayMode;
  std::string sixelDisplayModeWhy;
  // The terminal's name for itself (XTVERSION); empty when not told.
  std::string name;
  // On the Linux console, the characters its loaded font has: the text
  // screen draws only with those.
  std::optional<ConsoleFontMap> consoleFont;
  std::string consoleFontWhy;
};

// Colours: COLORTERM truecolor/24bit, then the terminal's own word (a
// 24-bit SGR kept, a name or DA2 version known to draw them; not through a
// multiplexer, which passes on only what the outer terminal has), then
// terminfo (RGB or Tc, colors), then the name (-direct, 256color).
// Pictures: kitty's protocol first, then iTerm2's, then sixel; symbols
// where there is none of them, and always inside tmux or screen.
// `consoleFont`: the map of the console's font, where it could be read.
TerminalCapabilities ResolveCapabilities(const TerminalEnvironment& environment,
                                         const std::optional<TerminfoFacts>& terminfo,
                                         const TerminalAnswers& answers,
                                         const std::optional<ConsoleFontMap>& consoleFont = std::nullopt);

// The record as --terminal-info prints it: one line a field, with its clue.
std::string DescribeCapabilities(const TerminalCapabilities& capabilities,
                                 const TerminalEnvironment& environment, bool answered);

}  // namespace zyrak
